#pragma once

#include <QList>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv {

// One post as a feed card, the Today section's and the desktop pane's rows
// show it; its time text made in the current language.
struct NewsCardRow
{
    Q_GADGET
    QML_VALUE_TYPE(newsCardRow)
    Q_PROPERTY(QString postId MEMBER postId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Empty without a body.
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    // The cover picture's address; empty without one.
    Q_PROPERTY(QString cover MEMBER cover CONSTANT)
    Q_PROPERTY(bool unread MEMBER unread CONSTANT)
    Q_PROPERTY(bool pinned MEMBER pinned CONSTANT)
    // How long ago it was published; empty for a post without a date.
    Q_PROPERTY(QString when MEMBER when CONSTANT)
    // One icon name for each kind of attachment other than photos.
    Q_PROPERTY(QStringList kindIcons MEMBER kindIcons CONSTANT)
    Q_PROPERTY(bool liked MEMBER liked CONSTANT)
    Q_PROPERTY(int likes MEMBER likes CONSTANT)
    Q_PROPERTY(int comments MEMBER comments CONSTANT)

public:
    QString postId{};
    QString title{};
    QString body{};
    QString cover{};
    bool unread = false;
    bool pinned = false;
    QString when{};
    QStringList kindIcons{};
    bool liked = false;
    int likes = 0;
    int comments = 0;

    friend bool operator==(const NewsCardRow &, const NewsCardRow &) = default;
};

} // namespace qv
