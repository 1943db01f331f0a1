#pragma once

#include "api/note_models.h"
#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>

#include <QCoroTask>

namespace qv {

class DataProviders;
class StudentApp;

// Teacher feedback: the first owed round of the list (the card), skipping
// it, and the sheet that answers it: stars per criterion (the round's own
// order, "OVERALL" last), an optional comment, the check for an overall
// rating and the sending.
class TeacherFeedbackController : public QObject, public UsesApp<TeacherFeedbackController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString teacherName READ teacherName NOTIFY changed)
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    // Rounds after the first.
    Q_PROPERTY(int more READ more NOTIFY changed)

    // The sheet: the criteria codes in their order, the stars given
    // (code -> 1..5), the failure text's source and the sending flag.
    Q_PROPERTY(QStringList criteria READ criteria NOTIFY sheetChanged)
    Q_PROPERTY(QVariantMap scores READ scores NOTIFY sheetChanged)
    // The overall rating is missing (the sheet says so).
    Q_PROPERTY(bool overallMissing READ overallMissing NOTIFY sheetChanged)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY sheetChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sheetChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        StudyApiSource api;
    };

    explicit TeacherFeedbackController(QObject *parent = nullptr);
    ~TeacherFeedbackController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool shown() const { return m_round.has_value(); }
    QString teacherName() const { return m_round ? m_round->teacherName : QString(); }
    QString courseTitle() const { return m_round ? m_round->courseTitle : QString(); }
    int more() const { return m_more; }
    QStringList criteria() const;
    QVariantMap scores() const;
    bool overallMissing() const { return m_overallMissing; }
    ErrorInfo error() const { return m_error; }
    bool sending() const { return m_sending; }

    // The criterion's label in `language`.
    Q_INVOKABLE QString label(const QString &code, const QString &language) const;
    // "Not now": skips the first round (a failure is ignored) and asks the
    // list again.
    Q_INVOKABLE void skip();
    QCoro::Task<> skipNow();
    // Starts the sheet afresh for the first round.
    Q_INVOKABLE void beginSheet();
    Q_INVOKABLE void setScore(const QString &code, int stars);
    // Sends the answer with `comment`; `sent` when done.
    Q_INVOKABLE void send(const QString &comment);
    QCoro::Task<> sendNow(QString comment);

Q_SIGNALS:
    void changed();
    void sheetChanged();
    // The answer reached the backend: the sheet closes, thanks are said.
    void sent();

private:
    void rebuild();

    Dependencies m_deps;
    std::optional<FeedbackDue> m_round;
    int m_more = 0;
    // The round the sheet answers.
    std::optional<FeedbackDue> m_answering;
    QMap<QString, qint64> m_scores;
    bool m_overallMissing = false;
    ErrorInfo m_error;
    bool m_sending = false;
};

} // namespace qv
