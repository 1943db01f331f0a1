#pragma once

#include "api/news_models.h"
#include "ui/kit_language.h"

#include <QString>
#include <QUrl>

// The rules of a news post's page: its body's photos and attachment tiles,
// what opening an attachment does, and the share text.
namespace qv::newsPost {

// A length in seconds as a clock, rounded to whole seconds (halves away
// from zero): "5:07" under an hour, else "1:02:03".
QString clockText(double seconds);

// The photo grid's columns: two for exactly two or four photos, else three.
// (One photo is shown alone at 4:3, not in the grid.)
int photoColumns(qint64 photoCount);

// The tile's title: its own title, its file's name, the kind's name, or
// (link and other) its address, else "Open link".
QString attachmentTitle(const NewsAttachment &attachment, Language language);
// The line under it: "Being prepared" / "Not available" when it cannot be
// opened; "Video · 1:15"; "12 pages" or "Document"; "Watch on YouTube"; a
// link's host.
QString attachmentSubtitle(const NewsAttachment &attachment, Language language);

// A video or hosted video with a picture shows as a picture; the rest as a
// card.
bool picturedTile(const NewsAttachment &attachment);
// The glyph of its kind.
QString kindIcon(MediaKind kind);
// The colour of its kind (0xAARRGGBB); grey when it cannot be opened.
quint32 kindColour(const NewsAttachment &attachment);
// Opens outside the app (link and hosted video): an arrow out, not a chevron.
bool opensOutside(MediaKind kind);

// What a tap on an attachment does.
struct Opening
{
    enum class Action { Nothing, Say, Push, OpenOutside };
    enum class Message { None, Preparing, NotAvailable };

    Action action = Action::Nothing;
    Message message = Message::None;
    // Push: the route of the material screen.
    QString route{};
    // OpenOutside: the http(s) address.
    QUrl address{};

    friend bool operator==(const Opening &, const Opening &) = default;
};
Opening openingOf(const QString &postId, const NewsAttachment &attachment);
// "This is still being prepared. …" or "Not available".
QString openingText(Opening::Message message, Language language);

// What is shared: the text alone when there is no link or the text already
// holds it; else the text, a blank line and the link.
QString shareMessage(const ShareAnswer &answer);

// A like tapped on `post`: the post at once, read, with the wanted state and
// the count one up or down (never below 0).
NewsPost likedAtOnce(const NewsPost &post);

} // namespace qv::newsPost
