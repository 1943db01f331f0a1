/*
 * Paints the typing dots and the wallpaper, keeping the arithmetic in free functions apart from
 * the drawing. For the dots, progress becomes a strength per dot, and that strength drives both
 * height and colour. For the wallpaper, doodleMarks lays out the whole area from a fixed table and
 * ChatDoodles draws each mark, turned about its centre. Layout depends only on the size, so
 * repainting at the same size gives the same pattern.
 */
#include "chat_painters.h"

#include "ui/icon_font.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr double kDotSize = 7;
constexpr double kDotGap = 4;
constexpr double kDotLift = 3;
constexpr double kTile = 112;

struct TileMark
{
    const char *icon;
    const char *alternate;
    double x;
    double y;
    double size;
    // In quarter turns.
    double turn;
};

// Positions are the top left corners of the unturned glyph boxes within a tile.
constexpr TileMark kTileMarks[] = {
    {"menu_book_rounded", "school_outlined", 10, 12, 24, -0.2},
    {"edit_rounded", "straighten_rounded", 66, 6, 20, 0.5},
    {"lightbulb_outline_rounded", "functions_rounded", 40, 46, 22, 0.15},
    {"calculate_outlined", "public_rounded", 84, 54, 21, -0.35},
    {"science_outlined", "music_note_outlined", 8, 76, 22, 0.3},
    {"star_outline_rounded", "favorite_border_rounded", 60, 86, 18, -0.1},
};

// One laid-out glyph per icon and size, kept for the run: at most twelve.
const QStaticText &doodleGlyph(const QString &icon)
{
    // Keyed by name alone, which suffices while each icon stands in one table entry with one size.
    // The returned reference is for immediate use, as a later insertion may move the entries.
    static QHash<QString, QStaticText> glyphs;
    auto found = glyphs.find(icon);
    if (found == glyphs.end()) {
        QStaticText text(IconFont::glyph(icon));
        text.setTextFormat(Qt::PlainText);
        found = glyphs.insert(icon, text);
    }
    return *found;
}

} // namespace

double typingDotStrength(double t, int k)
{
    // fmod keeps the sign of its input, so a negative phase is wrapped: t = 0.1 with k = 1 gives
    // -0.08, then 0.92, which is at rest.
    double phase = std::fmod(t - 0.18 * k, 1.0);
    if (phase < 0)
        phase += 1;
    // Half a sine wave over the first 0.4 of the phase: 0 at its start, 1 at 0.2, back to 0 at
    // 0.4.
    return phase < 0.4 ? std::sin(std::numbers::pi * phase / 0.4) : 0;
}

double typingDotLift(double strength)
{
    return kDotLift * strength;
}

QColor typingDotColour(double strength)
{
    const QColor rest(0xFFA19EB3);
    const QColor top(0xFF667781);
    // Each channel is blended and rounded separately: at strength 0.5 red goes from 161 towards
    // 102 and gives 132.
    const auto mix = [strength](int from, int to) { return int(std::lround(from + (to - from) * strength)); };
    return QColor(mix(rest.red(), top.red()), mix(rest.green(), top.green()), mix(rest.blue(), top.blue()));
}

TypingDotsPainter::TypingDotsPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Three dots and two gaps make 29 wide; the height of 10 leaves room for the lift.
    setImplicitWidth(3 * kDotSize + 2 * kDotGap);
    setImplicitHeight(kDotSize + kDotLift);
    // `progress` is a MEMBER property with no setter of its own, so its change signal is where the
    // repaint is requested.
    connect(this, &TypingDotsPainter::progressChanged, this, [this] { update(); });
}

double TypingDotsPainter::dotTop(int k) const
{
    // y grows downwards: a resting dot has its top at 3, a fully raised one at 0.
    return kDotLift - typingDotLift(typingDotStrength(m_progress, k));
}

QColor TypingDotsPainter::dotColour(int k) const
{
    return typingDotColour(typingDotStrength(m_progress, k));
}

void TypingDotsPainter::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        painter->setBrush(dotColour(k));
        painter->drawEllipse(QRectF(k * (kDotSize + kDotGap), dotTop(k), kDotSize, kDotSize));
    }
}

QList<DoodleMark> doodleMarks(QSizeF size)
{
    QList<DoodleMark> marks;
    int row = 0;
    for (double y = 0; y < size.height(); y += kTile, ++row) {
        int column = 0;
        // Odd rows start at -56, so the shift leaves no gap at the left edge.
        for (double x = row % 2 ? -kTile / 2 : 0; x < size.width(); x += kTile, ++column) {
            for (int m = 0; m < int(std::size(kTileMarks)); ++m) {
                const TileMark &mark = kTileMarks[m];
                // Adding row, column and mark index swaps the sets between neighbouring tiles and
                // also between successive marks within a tile.
                const bool first = (row + column + m) % 2 == 0;
                // The corner becomes a centre and quarter turns become degrees: the first mark of
                // the first tile lands at (22, 24), turned by -18.
                marks.append({QString::fromLatin1(first ? mark.icon : mark.alternate),
                    QPointF(x + mark.x + mark.size / 2, y + mark.y + mark.size / 2), mark.size,
                    mark.turn * 90});
            }
        }
    }
    return marks;
}

ChatDoodles::ChatDoodles(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChatDoodles::paint(QPainter *painter)
{
    const QRectF area(0, 0, width(), height());
    if (area.isEmpty())
        return;
    painter->save();
    // Marks of the edge tiles can reach beyond the item, so the clip cuts them off.
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(QColor::fromRgba(0x1426233F));
    for (const DoodleMark &mark : doodleMarks(area.size())) {
        QFont font(IconFont::family(mark.icon));
        font.setPixelSize(int(mark.size));
        painter->setFont(font);
        painter->save();
        // Moving to the centre before rotating makes the glyph, drawn from minus half its size,
        // turn in place. The inner save and restore keep one mark's transform from reaching the
        // next.
        painter->translate(mark.centre);
        painter->rotate(mark.degrees);
        painter->drawStaticText(QPointF(-mark.size / 2, -mark.size / 2), doodleGlyph(mark.icon));
        painter->restore();
    }
    painter->restore();
}

} // namespace qv
