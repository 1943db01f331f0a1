#pragma once

#include "api/news_models.h"
#include "features/news/news_comment_backend.h"
#include "ui/error_info.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <memory>

namespace qv {

// One comment as its tile shows it.
class NewsCommentRow
{
    Q_GADGET
    QML_VALUE_TYPE(newsCommentRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // The author's name as sent; shown only when `byCoaching` is false.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // Shown under the coaching's name (the staff's, or a nameless author's).
    Q_PROPERTY(bool byCoaching MEMBER byCoaching CONSTANT)
    Q_PROPERTY(bool byStaff MEMBER byStaff CONSTANT)
    Q_PROPERTY(QString studentId MEMBER studentId CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    // False when the server gave no time: then none is shown.
    Q_PROPERTY(bool dated MEMBER dated CONSTANT)
    Q_PROPERTY(bool canDelete MEMBER canDelete CONSTANT)
    Q_PROPERTY(bool canReport MEMBER canReport CONSTANT)
    Q_PROPERTY(bool canBlock MEMBER canBlock CONSTANT)

public:
    QString id;
    QString name;
    bool byCoaching = false;
    bool byStaff = false;
    QString studentId;
    QString body;
    QDateTime at;
    bool dated = false;
    bool canDelete = false;
    bool canReport = false;
    bool canBlock = false;

    static NewsCommentRow of(const NewsComment &comment);
};

// The comments of a news post or of a short, paged by 30 from the backend:
// the list with its total, writing, deleting the student's own, and taking
// out what a report or a block removed. The screen that shows it owns it
// and asks for the first page.
class NewsCommentThread : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its comment thread.")

    Q_PROPERTY(QList<qv::NewsCommentRow> rows READ rows NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The backend's count of the thread's comments, kept up to date here.
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The last failure of loading; cleared when a load starts.
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // "Load more": no load runs and fewer are held than the total.
    Q_PROPERTY(bool moreShown READ moreShown NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    // "news" or "short": where a report of one of these comments goes.
    Q_PROPERTY(QString kind READ kind CONSTANT)

public:
    explicit NewsCommentThread(std::unique_ptr<CommentBackend> backend, QObject *parent = nullptr);
    ~NewsCommentThread() override;

    const QList<NewsComment> &comments() const { return m_comments; }
    QList<NewsCommentRow> rows() const;
    int count() const { return int(m_comments.size()); }
    int total() const { return int(m_total); }
    bool loading() const { return m_loading > 0; }
    ErrorInfo error() const { return m_error; }
    bool moreShown() const { return !loading() && m_total > m_comments.size(); }
    bool sending() const { return m_sending; }
    QString kind() const;

    // The first page, replacing what is held.
    Q_INVOKABLE void load() { loadNow(false); }
    // The next page after the held comments.
    Q_INVOKABLE void loadMore() { loadNow(true); }
    QCoro::Task<> loadNow(bool more);

    // Writes `text` trimmed; a blank text, or one while another is sent,
    // does nothing. The new comment goes first.
    Q_INVOKABLE void send(const QString &text) { sendNow(text); }
    QCoro::Task<> sendNow(QString text);
    // Deletes the student's own comment (the screen has asked first).
    Q_INVOKABLE void remove(const QString &commentId) { removeNow(commentId); }
    QCoro::Task<> removeNow(QString commentId);

    // A report of the comment went through: it leaves the list.
    Q_INVOKABLE void dropReported(const QString &commentId);
    // Its author was blocked: every comment of theirs leaves the list.
    Q_INVOKABLE void dropBlocked(const QString &studentId);

Q_SIGNALS:
    void changed();
    // A comment was written: the screen empties its field.
    void sent();
    // The owner's own count of comments changed by `delta` (+1 written, -1
    // deleted); reports and blocks leave it alone.
    void ownCountChanged(int delta);
    // Writing or deleting failed.
    void failed(const qv::ErrorInfo &error);

private:
    std::unique_ptr<CommentBackend> m_backend;
    QList<NewsComment> m_comments;
    qint64 m_total = 0;
    // Loads in flight: the first page and "Load more" may overlap.
    int m_loading = 0;
    ErrorInfo m_error;
    bool m_sending = false;
};

} // namespace qv
