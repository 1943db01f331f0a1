#pragma once

#include "api/news_models.h"
#include "api/study_api.h"
#include "links/link_opener.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class NewsCommentThread;
class StudentApp;
template<typename T>
class QueryOf;

// One attachment of a post that is not a photo, as its tile shows it.
class NewsAttachmentRow
{
    Q_GADGET
    QML_VALUE_TYPE(newsAttachmentRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    // The picture form's picture; "" for the card form.
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    // Opens outside the app: an arrow out rather than a chevron.
    Q_PROPERTY(bool outside MEMBER outside CONSTANT)

public:
    QString id;
    QString title;
    QString subtitle;
    QString picture;
    QString icon;
    QColor color;
    bool available = true;
    bool outside = false;
};

// The page of one news post: which post it shows (its own latest change, the
// fetched post, or the feed's copy), the read mark sent once, the like
// applied at once and rolled back on failure, the share text, the
// attachments' opening, and the comments. Every change of the post goes back
// to the feed.
class NewsPostController : public QObject, public UsesApp<NewsPostController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/news/news_comment_thread.h")

    Q_PROPERTY(QString postId READ postId WRITE setPostId NOTIFY postIdChanged)
    Q_PROPERTY(qv::NewsCommentThread *thread READ thread NOTIFY postIdChanged)
    // No post to show yet: `loading` or `error` says why.
    Q_PROPERTY(bool hasPost READ hasPost NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)

    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    // The time it was published; "" when the server gave none.
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    // Maps of "url" (whole addresses) and "caption", as the photo viewer
    // takes them.
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    Q_PROPERTY(int photoColumns READ photoColumns NOTIFY changed)
    Q_PROPERTY(QList<qv::NewsAttachmentRow> attachments READ attachments NOTIFY changed)
    Q_PROPERTY(bool liked READ liked NOTIFY changed)
    Q_PROPERTY(int likes READ likes NOTIFY changed)
    Q_PROPERTY(int comments READ comments NOTIFY changed)
    Q_PROPERTY(bool commentsOn READ commentsOn NOTIFY changed)
    Q_PROPERTY(bool sharing READ sharing NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    struct Dependencies
    {
        StudyApiSource api;
        // The post's query while the page holds it.
        std::function<std::shared_ptr<QueryOf<NewsPost>>(const QString &postId)> post;
        // The feed's copy of a post, if it holds one.
        std::function<std::optional<NewsPost>(const QString &postId)> feedCopy;
        // Hands a changed post back to the feed.
        std::function<void(const NewsPost &post)> handBack;
        // Pushes a route.
        std::function<void(const QString &route)> push;
        LinkOpener openLink;
        std::function<void(const QString &text)> showMessage;
        // A picture's path of the backend as a whole address (the photo
        // viewer loads only those).
        std::function<QUrl(const QString &path)> resolve;
    };

    explicit NewsPostController(QObject *parent = nullptr);
    ~NewsPostController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString postId() const { return m_postId; }
    void setPostId(const QString &postId);
    NewsCommentThread *thread() const { return m_thread; }

    // The post shown now, if any.
    std::optional<NewsPost> shown() const;
    bool hasPost() const { return shown().has_value(); }
    bool loading() const;
    ErrorInfo error() const;

    QString title() const;
    QString body() const;
    bool pinned() const;
    QString dateLine() const;
    QVariantList photos() const;
    int photoColumns() const;
    QList<NewsAttachmentRow> attachments() const;
    bool liked() const;
    int likes() const;
    int comments() const;
    bool commentsOn() const;
    bool sharing() const { return m_sharing; }
    bool refreshing() const { return m_refreshing; }

    Q_INVOKABLE void like() { likeNow(); }
    QCoro::Task<> likeNow();
    // Asks the backend for the share text; `shareReady` hands it on.
    Q_INVOKABLE void share() { shareNow(); }
    QCoro::Task<> shareNow();
    Q_INVOKABLE void openAttachment(const QString &attachmentId) { openAttachmentNow(attachmentId); }
    QCoro::Task<> openAttachmentNow(QString attachmentId);
    // The error view's retry: asks the post again.
    Q_INVOKABLE void retry();
    // Pull to refresh: forgets the local change, asks the post and the first
    // page of comments again.
    Q_INVOKABLE void refresh() { refreshNow(); }
    QCoro::Task<> refreshNow();

Q_SIGNALS:
    void postIdChanged();
    void changed();
    // The text to pass on, with the post's title as its subject.
    void shareReady(const QString &message, const QString &subject);

private:
    void follow();
    void read();
    void markRead(const NewsPost &fetched);
    // A change made here: shown at once and handed to the feed.
    void apply(const NewsPost &post);
    std::optional<NewsAttachment> attachment(const QString &attachmentId) const;
    void say(const QString &text);

    Dependencies m_deps;
    QString m_postId;
    std::shared_ptr<QueryOf<NewsPost>> m_query;
    NewsCommentThread *m_thread = nullptr;
    std::optional<NewsPost> m_local;
    bool m_readMarked = false;
    bool m_liking = false;
    bool m_sharing = false;
    bool m_refreshing = false;
};

} // namespace qv
