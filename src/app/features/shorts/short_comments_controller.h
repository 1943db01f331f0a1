#pragma once

#include "api/study_api.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>
#include <optional>

namespace qv {

class NewsCommentThread;
class ShortFeedLink;
class StudentApp;

// The comments of one short, for its sheet: the thread (paged by 30, writing,
// deleting, reports and blocks) and whether comments are on. Each comment
// the student writes or deletes changes the short's count at once through
// the feed; reports and blocks change only the sheet's own total. Made when
// the sheet opens, it loads the first page once it has its dependencies.
class ShortCommentsController : public QObject, public UsesApp<ShortCommentsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/news/news_comment_thread.h")
    Q_MOC_INCLUDE("features/shorts/short_feed_link.h")

    Q_PROPERTY(qv::ShortFeedLink *feed READ feed WRITE setFeed NOTIFY inputsChanged)
    Q_PROPERTY(QString shortId READ shortId WRITE setShortId NOTIFY inputsChanged)
    // None until the controller has its dependencies.
    Q_PROPERTY(qv::NewsCommentThread *thread READ thread NOTIFY threadChanged)
    Q_PROPERTY(bool commentsOn READ commentsOn NOTIFY changed)

public:
    struct Dependencies
    {
        StudyApiSource api;
    };

    explicit ShortCommentsController(QObject *parent = nullptr);
    ~ShortCommentsController() override;

    // Loads the first page.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    ShortFeedLink *feed() const { return m_feed; }
    void setFeed(ShortFeedLink *feed);
    QString shortId() const { return m_shortId; }
    void setShortId(const QString &shortId);
    NewsCommentThread *thread() const { return m_thread.get(); }
    bool commentsOn() const { return !m_short || m_short->commentsOn; }

    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void threadChanged();
    void changed();

private:
    void readShort();
    void countChanged(int delta);

    QPointer<ShortFeedLink> m_feed;
    QString m_shortId;
    // The sheet's own copy of the short, with every change made here.
    std::optional<MyShort> m_short;
    std::unique_ptr<NewsCommentThread> m_thread;
};

} // namespace qv
