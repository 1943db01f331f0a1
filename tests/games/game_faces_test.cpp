// What a game face shows, by the first rule that applies, with the palette,
// the icon set and the shapes taken modulo their sizes; pictures load only
// over http(s).
#include "config.h"
#include "features/games/game_faces.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Takes a case through both steps, the JSON reader and then the item made from the face. Text that
// is not valid JSON parses to an empty object, so a typo in a case would pass as a face with no
// members, which shows a shape.
GameFaceItem faceFrom(const char *json)
{
    const GameFace face = GameFace::fromJson(QJsonDocument::fromJson(json).object());
    // The resolver puts a host before a path. An absolute http picture must come through without
    // that prefix, as the second case below expects.
    return GameFaceItem::from(
        face, [](const QString &path) { return QUrl(u"https://api.example"_s + path); });
}

TEST(GameFaces, TheFirstRuleThatAppliesChoosesWhatShows)
{
    const struct
    {
        const char *json;
        QString kind;
        QString shown;
    } cases[] = {
        {R"({"image": "/round/apple.png", "text": "apple"})", u"image"_s,
            u"https://api.example/round/apple.png"_s},
        {R"({"image": "http://cdn.example/a.png"})", u"image"_s, u"http://cdn.example/a.png"_s},
        // Only http(s) pictures load; anything else shows the broken mark.
        {R"({"image": "file:///etc/passwd"})", u"broken"_s, {}},
        {R"({"image": "javascript:void 0"})", u"broken"_s, {}},
        {R"({"image": "ftp://files.example/a.png"})", u"broken"_s, {}},
        {R"({"text": "", "icon": 1})", u"icon"_s, u"favorite_rounded"_s},
        {R"({"text": "Moon", "icon": 1})", u"text"_s, u"Moon"_s},
        {R"({"icon": 24})", u"icon"_s, u"star_rounded"_s},
        {R"({"icon": -1})", u"icon"_s, u"anchor_rounded"_s},
        {R"({})", u"shape"_s, {}},
    };
    for (const auto &c : cases) {
        const GameFaceItem item = faceFrom(c.json);
        EXPECT_EQ(item.kind, c.kind) << c.json;
        // Compares the field that belongs to the kind. For "broken" and "shape" that is the text,
        // which must stay empty.
        const QString shown = item.kind == u"image"_s ? item.image.toString()
            : item.kind == u"icon"_s                  ? item.icon
                                                      : item.text;
        EXPECT_EQ(shown, c.shown) << c.json;
    }
}

TEST(GameFaces, ColoursShapesAndTurnsWrapAround)
{
    // The wanted values pin the sizes: ten shapes (13 gives 3), six colours (7 gives 1) and four
    // turns (5 gives 1). Negative numbers wrap to the end, -1 to shape 9 and colour 5, where a
    // bare C++ % would leave -1.
    const struct
    {
        const char *json;
        int shape;
        int colour;
        int rot;
        QRgb rgb;
    } cases[] = {
        {R"({})", 0, 0, 0, 0xFF2563EB},
        {R"({"shape": 13, "color": 7})", 3, 1, 0, 0xFFDC2626},
        {R"({"shape": -1, "color": -1, "rot": 5})", 9, 5, 1, 0xFF0891B2},
        {R"({"shape": 8, "rot": 4})", 8, 0, 0, 0xFF2563EB},
    };
    for (const auto &c : cases) {
        const GameFaceItem item = faceFrom(c.json);
        EXPECT_EQ(item.shape, c.shape) << c.json;
        EXPECT_EQ(item.colorIndex, c.colour) << c.json;
        EXPECT_EQ(item.rot, c.rot) << c.json;
        EXPECT_EQ(item.colour.rgba(), c.rgb) << c.json;
    }
}

TEST(GameFaces, ShapesLieOnTheirGridInTheArea)
{
    // Wider than tall and away from the origin, so a lost offset or a width taken for a height
    // changes the boxes. The centre is (110, 70), and shape 1 is inset by 12% of each side, 24 and
    // 12.
    const QRectF area(10, 20, 200, 100);
    // A circle keeps its roundness: 84 wide and high in width units.
    EXPECT_EQ(shapePath(0, area).boundingRect(), QRectF(110 - 84, 70 - 84, 168, 168));
    EXPECT_EQ(shapePath(1, area).boundingRect(), QRectF(10 + 24, 20 + 12, 152, 76));
    EXPECT_EQ(shapePath(13, area).boundingRect(), shapePath(3, area).boundingRect());
    EXPECT_EQ(shapePath(-1, area).boundingRect(), QRectF(10 + 12, 20 + 6, 176, 88));
    for (qint64 shape = 0; shape < 10; ++shape) {
        const QRectF box = shapePath(shape, area).boundingRect();
        // One unit of slack on each side. The circle is excused because its size follows the
        // width: it is 168 high in an area 100 high.
        EXPECT_TRUE(QRectF(10, 20, 200, 100).adjusted(-1, -1, 1, 1).contains(box) || shape == 0) << shape;
    }
}

} // namespace
