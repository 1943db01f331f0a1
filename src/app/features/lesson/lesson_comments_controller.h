#pragma once

#include "api/note_models.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DataProviders;
class RecordListModel;
class StudentApp;
class StudyApi;
template<typename T>
class QueryOf;

// The comments section of a lesson (LessonComments.qml): the threads it
// shows (three, or all once asked or when one after the third has an unread
// reply), the replies marked read once per section, and posting, replying,
// editing and deleting through the backend. A failed post, reply or edit
// gives back what was typed so the sheet opens again with it.
class LessonCommentsController : public QObject, public UsesApp<LessonCommentsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY materialIdChanged)
    // The lesson plays on the video service: a new comment may go there too.
    Q_PROPERTY(bool isYoutube READ isYoutube WRITE setYoutube NOTIFY changed)
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
    // Failed with no earlier list to show.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // All threads; the shown ones (CommentItem rows).
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(qv::RecordListModel *threads READ threads CONSTANT)
    Q_PROPERTY(bool moreHidden READ moreHidden NOTIFY changed)
    // Something is being sent.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The signed-in student's name, for the composer's avatar.
    Q_PROPERTY(QString studentName READ studentName NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        std::function<std::shared_ptr<StudyApi>()> api;
        std::function<QString()> studentName;
    };

    // What the sheet was opened for.
    enum class Action { Post, Reply, Edit };
    Q_ENUM(Action)

    explicit LessonCommentsController(QObject *parent = nullptr);
    ~LessonCommentsController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &id);
    bool isYoutube() const { return m_youtube; }
    void setYoutube(bool on);
    bool hasList() const;
    bool failed() const;
    int count() const;
    RecordListModel *threads() const { return m_threads; }
    bool moreHidden() const;
    bool busy() const { return m_busy > 0; }
    QString studentName() const { return m_deps.studentName ? m_deps.studentName() : QString(); }
    bool readRequested() const { return m_readRequested; }

    Q_INVOKABLE void showAll();
    Q_INVOKABLE void reload();
    // Asks whether the student may post on the video service too, then says
    // `sheetRequested` for a new comment at `at` (-1: no moment).
    Q_INVOKABLE void compose(int at);
    // Says `sheetRequested` for a reply in the student's own thread.
    Q_INVOKABLE void reply(const QString &commentId);
    // Says `sheetRequested` to edit the thread (empty `replyId`) or a reply.
    Q_INVOKABLE void edit(const QString &commentId, const QString &replyId);
    // The sheet's result: `onYoutube` -1 when the choice was not offered.
    Q_INVOKABLE void send(int action, const QString &commentId, const QString &replyId, const QString &text,
        int at, int onYoutube);
    // After the student confirmed.
    Q_INVOKABLE void remove(const QString &commentId, const QString &replyId);
    // Whether the sheet may send `text` that started as `initial`.
    Q_INVOKABLE bool canSend(const QString &text, const QString &initial) const;
    // Whether deleting the thread takes replies with it.
    Q_INVOKABLE bool hasReplies(const QString &commentId) const;

Q_SIGNALS:
    void materialIdChanged();
    void changed();
    // Open the comment sheet. `initialText` is what was there before (an
    // edit's text), `text` what the field starts with (a kept draft);
    // `offerYoutube` adds the choice, ticked when `onYoutube` is not 0.
    void sheetRequested(int action, const QString &commentId, const QString &replyId,
        const QString &initialText, const QString &text, int at, bool offerYoutube, int onYoutube);
    void sendFailed(const qv::ErrorInfo &error);
    void sent();

private:
    void follow();
    void onListChanged();
    QCoro::Task<> askYoutube(int at);
    QCoro::Task<> run(int action, QString commentId, QString replyId, QString text, int at, int onYoutube,
        QString initialText);
    QCoro::Task<> runRemove(QString commentId, QString replyId);
    QCoro::Task<> markRead();
    std::optional<LessonComment> comment(const QString &id) const;

    Dependencies m_deps;
    QString m_materialId;
    bool m_youtube = false;
    std::shared_ptr<QueryOf<QList<LessonComment>>> m_list;
    RecordListModel *m_threads;
    bool m_showAll = false;
    bool m_readRequested = false;
    int m_busy = 0;
};

} // namespace qv
