#pragma once

#include "features/exams/attempt_rows.h"
#include "features/exams/attempt_rules.h"
#include "media/listening_player.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class AppLifecycle;
class AttemptClock;
class AttemptController;
class DataProviders;
class ListeningController;
class Router;
class ScreenAreas;
class StudentApp;
class StudyApi;
class StudyLogController;

// The attempt screen ("/test/:testId"): one attempt controller for the life
// of the page, what the page shows of it, and the page's ways out (the
// submit, leaving, the time-up submit). A hide of the app saves what is
// pending at once and adds the time open so far to the study log, both as
// saves the end of the program waits for. Made by AttemptScreen.qml, it takes
// its services from the app when completed; tests call `use`.
class AttemptScreenController : public QObject, public UsesApp<AttemptScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/exams/listening_controller.h")

    Q_PROPERTY(QString testId READ testId WRITE setTestId NOTIFY testIdChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool ielts READ ielts NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    // The current question; empty without one.
    Q_PROPERTY(qv::QuestionEntry question READ question NOTIFY changed)
    Q_PROPERTY(QString numericText READ numericText NOTIFY changed)
    Q_PROPERTY(QStringList blanks READ blanks NOTIFY changed)
    // What a typed numeric answer sends, where a comma makes it unclear.
    Q_PROPERTY(qv::NumericReading numericReading READ numericReading NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(bool flagged READ flagged NOTIFY changed)
    // One entry per question.
    Q_PROPERTY(QList<qv::PaletteEntry> tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY changed)
    Q_PROPERTY(int unansweredCount READ unansweredCount NOTIFY changed)
    Q_PROPERTY(int flaggedCount READ flaggedCount NOTIFY changed)
    // -1 without a deadline.
    // Announced on their own every second, so that the tick redraws the
    // countdown alone; `changed` announces them too.
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY clockChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY clockChanged)
    Q_PROPERTY(SaveState saveState READ saveState NOTIFY changed)
    Q_PROPERTY(QString saveMessage READ saveMessage NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    // The backend refused the time-up submit: its message ("" otherwise).
    Q_PROPERTY(QString timeUpRefusal READ timeUpRefusal NOTIFY changed)
    // The current passage's highlights.
    Q_PROPERTY(QList<qv::CharRange> highlights READ highlights NOTIFY changed)
    Q_PROPERTY(qv::ListeningController *listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)

public:
    enum class Phase { Starting, Failed, Running, Finished };
    Q_ENUM(Phase)
    enum class SaveState { None, Saving, Saved, Retrying, Refused };
    Q_ENUM(SaveState)

    struct Dependencies
    {
        std::function<std::shared_ptr<StudyApi>()> api;
        AttemptClock *clock = nullptr;
        Router *router = nullptr;
        // Lists that change with a submit are asked again; may be null.
        DataProviders *data = nullptr;
        ListeningPlayerFactory players;
        // Resolves the recording's address against the backend's.
        std::function<QUrl(QString)> resolve;
        // May be null.
        AppLifecycle *lifecycle = nullptr;
        ScreenAreas *screenAreas = nullptr;
        StudyLogController *studyLog = nullptr;
        std::function<void(const QString &)> showMessage;
    };

    explicit AttemptScreenController(QObject *parent = nullptr);
    ~AttemptScreenController() override;

    // Starts the attempt of `testId` (set before, or by QML).
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    const QString &testId() const { return m_testId; }
    void setTestId(const QString &testId);
    Phase phase() const;
    ErrorInfo error() const;
    QString title() const;
    bool ielts() const;
    int questionCount() const;
    int index() const;
    QuestionEntry question() const;
    QString numericText() const;
    QStringList blanks() const;
    NumericReading numericReading() const;
    bool answered() const;
    bool flagged() const;
    QList<PaletteEntry> tiles() const;
    int answeredCount() const;
    int unansweredCount() const;
    int flaggedCount() const;
    int remainingSeconds() const;
    QString countdownText() const;
    SaveState saveState() const;
    QString saveMessage() const;
    bool submitting() const;
    QString timeUpRefusal() const;
    QList<CharRange> highlights() const;
    ListeningController *listening() const;
    bool leaving() const { return m_leaving; }

    // The attempt itself, for tests and the palette.
    AttemptController *attempt() const;

    Q_INVOKABLE void choose(const QString &optionId);
    Q_INVOKABLE void setNumber(const QString &text);
    Q_INVOKABLE void setBlank(int blankIndex, const QString &text);
    Q_INVOKABLE void clearAnswer();
    Q_INVOKABLE void toggleFlag();
    Q_INVOKABLE void go(int index);
    Q_INVOKABLE void highlight(int start, int end);
    Q_INVOKABLE void clearHighlights();
    // Hands in; a failure is told by `submitFailed`.
    Q_INVOKABLE void submit();
    // Leave: saves what is pending first, then `leaveChecked` tells how many
    // answers are not saved (0: all are). Without a running attempt the page
    // closes at once.
    Q_INVOKABLE void checkLeave();
    // Closes the page; the attempt stays open on the backend.
    Q_INVOKABLE void leave();

    // Without an app (a gallery) the screen stays inert.
    void componentComplete() override;

Q_SIGNALS:
    void testIdChanged();
    void changed();
    void clockChanged();
    void listeningChanged();
    void submitFailed(const qv::ErrorInfo &error);
    void leaveChecked(int unsaved);

private:
    QCoro::Task<> submitNow();
    QCoro::Task<> checkLeaveNow();
    void begin();
    void hidden();
    void attemptChanged();
    void afterSubmit();
    void close();
    QString highlightKey() const;

    Dependencies m_deps;
    QString m_testId;
    QPointer<AttemptController> m_attempt;
    QPointer<ListeningController> m_listening;
    QElapsedTimer m_openFor;
    // Of the time open, the part already in the study log.
    qint64 m_studyLogged = 0;
    // The page's way out was taken (after the submit, or leaving).
    bool m_done = false;
    bool m_leaving = false;
    bool m_begun = false;
};

} // namespace qv
