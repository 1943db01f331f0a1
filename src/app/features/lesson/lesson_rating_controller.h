#pragma once

#include "api/note_models.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DataProviders;
class RatingPrompt;
class StudentApp;
class StudyApi;
class WatchProgressReporter;
template<typename T>
class QueryOf;

// The lesson's rating card (LessonRatingCard.qml): nothing, the prompt (at
// most one material per run, when the backend allows it or enough of a
// recorded lesson was watched), the form with stars, tags and a comment, or
// the student's rating with the class average. Saving first sends the
// lesson's latest watch progress through its reporter.
class LessonRatingController : public QObject, public UsesApp<LessonRatingController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/lesson/watch_progress_reporter.h")
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY changed)
    // The lesson's watch progress: its watched share counts, and it goes out
    // before a save; none on a page without one.
    Q_PROPERTY(qv::WatchProgressReporter *progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(bool isLive READ isLive NOTIFY changed)
    // The form's choices.
    Q_PROPERTY(int stars READ stars WRITE setStars NOTIFY changed)
    Q_PROPERTY(QStringList tags READ tags NOTIFY changed)
    Q_PROPERTY(QStringList offeredTags READ offeredTags NOTIFY changed)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    // The saved rating.
    Q_PROPERTY(int myStars READ myStars NOTIFY changed)
    Q_PROPERTY(bool hasAverage READ hasAverage NOTIFY changed)

public:
    enum class Mode { Hidden, Prompt, Form, Mine };
    Q_ENUM(Mode)

    struct Dependencies
    {
        DataProviders *data = nullptr;
        std::function<std::shared_ptr<StudyApi>()> api;
        RatingPrompt *prompt = nullptr;
    };

    using QObject::QObject;
    ~LessonRatingController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &id);
    WatchProgressReporter *progress() const;
    void setProgress(WatchProgressReporter *progress);
    Mode mode() const;
    bool isLive() const;
    int stars() const { return m_stars; }
    void setStars(int stars);
    QStringList tags() const { return m_tags; }
    QStringList offeredTags() const;
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_saving && m_stars >= 1; }
    int myStars() const;
    bool hasAverage() const;
    double fraction() const;
    const std::optional<MyLessonRating> &record() const { return m_record; }

    // Opens the form with `stars` (the prompt's choice, or "Change").
    Q_INVOKABLE void start(int stars);
    // The lesson menu's item: opens the form, or gives the message why it
    // cannot open now (in `language`).
    Q_INVOKABLE QString openEditor(const QString &language);
    // "Not now": the prompt is gone for this card.
    Q_INVOKABLE void close();
    // "Don't ask again".
    Q_INVOKABLE void decline();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void toggleTag(const QString &tag);
    Q_INVOKABLE void save();
    // Texts in `language`.
    Q_INVOKABLE QString tagLabel(const QString &tag, const QString &language) const;
    Q_INVOKABLE QString starsLabel(int count, const QString &language) const;
    Q_INVOKABLE QString averageText(const QString &language) const;

Q_SIGNALS:
    void changed();
    void saved();
    void saveFailed(const qv::ErrorInfo &error);

private:
    void follow();
    void onRecord();
    QCoro::Task<> runSave();
    QCoro::Task<> runDecline();

    Dependencies m_deps;
    QString m_materialId;
    QPointer<WatchProgressReporter> m_progress;
    std::shared_ptr<QueryOf<std::optional<MyLessonRating>>> m_query;
    std::optional<MyLessonRating> m_record;
    bool m_editing = false;
    bool m_closed = false;
    bool m_saving = false;
    bool m_offerNoted = false;
    int m_stars = 0;
    QStringList m_tags;
    QString m_comment;
};

} // namespace qv
