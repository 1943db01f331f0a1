// The brain-break hub's and play screen's rules: which tiles open, the
// hub's lines, the play route, the pictures fetched before a round, and when
// a failed start plays the device's own round.
#include "../ui/hindi_texts.h"
#include "api/remote_exceptions.h"
#include "config.h"
#include "fake_clock.h"
#include "features/games/brain_break_play_rules.h"
#include "features/games/brain_break_rules.h"
#include "print_qstring.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The blackout in bbRulesState and the `now` of each start-failure case are both offsets from this
// one instant, so a case's place before, inside or after the blackout does not depend on when the
// tests run.
const QDateTime bbRulesNow = qvtest::fakeDateStart();

// A brain-break state as the backend writes it, with one blackout of an
// hour starting at the fake clock's start.
BrainBreak bbRulesState(qint64 playsLeft, std::optional<QString> blockedReason = std::nullopt, bool on = true)
{
    // Built as JSON and read through BrainBreak::fromJson, so the rules are tested on a parsed
    // state and not on fields set by hand. The sets mix two games, with the MEMORY_MATCH ones on
    // either side of the odd one, which lets setsOf show both its filter and its order.
    QJsonObject json{{u"on"_s, on}, {u"playsLeft"_s, playsLeft},
        {u"blackouts"_s,
            QJsonArray{QJsonObject{{u"start"_s, bbRulesNow.toString(Qt::ISODate)},
                {u"end"_s, bbRulesNow.addSecs(3600).toString(Qt::ISODate)}, {u"why"_s, u"class hours"_s}}}},
        {u"games"_s, QJsonArray{QJsonObject{{u"game"_s, u"SCHULTE"_s}, {u"best"_s, 640}}}},
        {u"sets"_s,
            QJsonArray{
                QJsonObject{{u"id"_s, u"s1"_s}, {u"name"_s, u"Formulas"_s}, {u"game"_s, u"MEMORY_MATCH"_s}},
                QJsonObject{{u"id"_s, u"s2"_s}, {u"name"_s, u"Odd"_s}, {u"game"_s, u"ODD_ONE_OUT"_s}},
                QJsonObject{
                    {u"id"_s, u"s3"_s}, {u"name"_s, u"Organelles"_s}, {u"game"_s, u"MEMORY_MATCH"_s}}}}};
    // With no reason the key is left out altogether rather than written as null or as an empty
    // text.
    if (blockedReason)
        json.insert(u"blockedReason"_s, *blockedReason);
    return BrainBreak::fromJson(json);
}

} // namespace

TEST(BrainBreakRules, TrainingTilesNeedPlaysLeftAndEveryTileClosesInABlackout)
{
    struct Case
    {
        qint64 playsLeft;
        std::optional<QString> blocked;
        bool training;
        // Relax games use up no scored plays, so they stay open at 0 plays left; a blocked reason
        // closes them like the rest.
        bool relax;
    };
    const Case cases[] = {
        {3, std::nullopt, true, true},
        {1, std::nullopt, true, true},
        {0, std::nullopt, false, true},
        {3, u"class hours"_s, false, false},
        {0, u"DAILY_LIMIT"_s, false, false},
    };
    for (const Case &one : cases) {
        // Each state carries the blackout, yet tileEnabled is given no time and the first three
        // rows expect open tiles. What closes a tile here is blockedReason, whatever its text, and
        // for training games also playsLeft at 0.
        const BrainBreak state = bbRulesState(one.playsLeft, one.blocked);
        for (GameKind game : brainbreak::trainingGames())
            EXPECT_EQ(brainbreak::tileEnabled(state, game), one.training)
                << one.playsLeft << " " << int(game);
        for (GameKind game : brainbreak::relaxGames())
            EXPECT_EQ(brainbreak::tileEnabled(state, game), one.relax) << one.playsLeft << " " << int(game);
    }
    // The loops above pass over a game that is in neither list, so the total is pinned too: a kind
    // dropped from a list would otherwise go untested.
    EXPECT_EQ(brainbreak::trainingGames().size() + brainbreak::relaxGames().size(), 7);
}

TEST(BrainBreakRules, HubLinesInBothLanguages)
{
    // Has to come before the first Hindi line is asked for, as the expectations below compare the
    // Hindi wording itself.
    qvtest::installHindiTexts();
    // Zero, one and more each have their own wording in both languages; zero is a sentence of its
    // own and shows no digit.
    EXPECT_EQ(brainbreak::playsLeftLine(0, Language::English), u"No scored games left today"_s);
    EXPECT_EQ(brainbreak::playsLeftLine(1, Language::English), u"1 scored game left today"_s);
    EXPECT_EQ(brainbreak::playsLeftLine(3, Language::English), u"3 scored games left today"_s);
    EXPECT_EQ(brainbreak::playsLeftLine(0, Language::Hindi), u"आज के स्कोर वाले खेल पूरे"_s);
    EXPECT_EQ(brainbreak::playsLeftLine(1, Language::Hindi), u"आज 1 स्कोर वाला खेल बाक़ी"_s);
    EXPECT_EQ(brainbreak::playsLeftLine(4, Language::Hindi), u"आज 4 स्कोर वाले खेल बाक़ी"_s);

    EXPECT_EQ(brainbreak::closedLine(u"class hours"_s, std::nullopt, Language::English),
        u"Games are closed now (class hours)"_s)
        << "no \" · \" without a reopening time";
    // 13:00 must come out on the twelve-hour clock, as 1:00 PM.
    const QDateTime oneInTheAfternoon(QDate(2026, 1, 5), QTime(13, 0));
    EXPECT_EQ(brainbreak::closedLine(u"class hours"_s, oneInTheAfternoon, Language::English),
        u"Games are closed now (class hours) · Back at 1:00 PM"_s);
    // Only the start is compared, up to and including the separator, so the Hindi form of the
    // reopening time is not fixed by this test.
    EXPECT_TRUE(brainbreak::closedLine(u"class hours"_s, oneInTheAfternoon, Language::Hindi)
                    .startsWith(u"अभी खेल बंद हैं (class hours) · "_s));

    // A missing best has its own text, which keeps it apart from a best of 0.
    EXPECT_EQ(brainbreak::bestLine(std::nullopt, Language::English), u"No best yet"_s);
    EXPECT_EQ(brainbreak::bestLine(640, Language::English), u"🏅 Best 640"_s);
    EXPECT_EQ(brainbreak::bestLine(640, Language::Hindi), u"🏅 सबसे अच्छा 640"_s);
}

TEST(BrainBreakRules, PlayRoutesAndCardSets)
{
    // Without a card set the `set` parameter is absent, not empty.
    EXPECT_EQ(brainbreak::playRoute(GameKind::Breathing, GameLevel::Easy, std::nullopt),
        u"/brain-break/play?game=BREATHING&level=EASY"_s);
    // The id holds the characters that would break a query: unescaped, "&" would end the value
    // after "set a" and start a second parameter named b.
    EXPECT_EQ(brainbreak::playRoute(GameKind::MemoryMatch, GameLevel::Hard, u"set a&b=c"_s),
        u"/brain-break/play?game=MEMORY_MATCH&level=HARD&set=set%20a%26b%3Dc"_s);

    const BrainBreak state = bbRulesState(3);
    QStringList memorySets;
    for (const GameSetBrief &set : brainbreak::setsOf(state, GameKind::MemoryMatch))
        memorySets.append(set.id);
    // The ids keep the order of the state, and s2 is passed over because it belongs to another
    // game.
    EXPECT_EQ(memorySets, (QStringList{u"s1"_s, u"s3"_s}));
    EXPECT_TRUE(brainbreak::setsOf(state, GameKind::Schulte).isEmpty());
}

TEST(BrainBreakPlayRules, PicturesComeFromTheDecodedLayoutOnceEachAndOnlyOverHttp)
{
    // The server escapes "/" as "\/": the decoded value is the path.
    const QString layout = uR"json({"items":[{"cards":[{"image":"\/media\/games\/iron.png"},{"text":"Cu"},
        {"image":"/media/games/iron.png"},{"image":"https:\/\/cdn.example.com\/zn.png"}]},
        {"cards":[{"image":"file:///etc/passwd"},{"image":""},{"image":"javascript:alert(1)"},
        {"image":"http://cdn.example.com/s.png"},{"image":"media/relative.png"},{"image":7}]}]})json"_s;
    // Duplicates are dropped after decoding, so the escaped and the plain spelling of iron.png
    // count as one path, kept where it first appeared. The empty text and the number 7 are
    // skipped. Schemes are not judged at this step: file: and javascript: entries are still in the
    // list, and pictureAddresses sorts them out.
    EXPECT_EQ(brainbreak::picturePaths(layout),
        (QStringList{u"/media/games/iron.png"_s, u"https://cdn.example.com/zn.png"_s, u"file:///etc/passwd"_s,
            u"javascript:alert(1)"_s, u"http://cdn.example.com/s.png"_s, u"media/relative.png"_s}));
    // A layout that cannot be parsed gives no pictures rather than an error.
    EXPECT_TRUE(brainbreak::picturePaths(u"not json"_s).isEmpty());

    // The base ends in "/" and the path starts with one; the joined address must hold a single
    // slash there.
    const AppConfig config(u"http://127.0.0.1:8787/"_s);
    const QList<QUrl> addresses = brainbreak::pictureAddresses(config, layout);
    // Six paths become three addresses. The server path is joined to the base, the http and https
    // ones pass as they are, and file:, javascript: and the path without a leading slash are left
    // out.
    EXPECT_EQ(addresses,
        (QList<QUrl>{QUrl(u"http://127.0.0.1:8787/media/games/iron.png"_s),
            QUrl(u"https://cdn.example.com/zn.png"_s), QUrl(u"http://cdn.example.com/s.png"_s)}));
    // The last of these has an accepted scheme but no host, so the scheme alone does not decide.
    for (const QString &refused : {u"ftp://cdn.example.com/a.png"_s, u"data:image/png;base64,AAAA"_s,
             u"file:///tmp/a.png"_s, u"qrc:/a.png"_s, u"https:///nohost.png"_s})
        EXPECT_FALSE(brainbreak::pictureAddress(config, refused)) << refused.toStdString();
}

TEST(BrainBreakPlayRules, OnlyARelaxGameThatCouldNotReachTheBackendPlaysItsOwnRound)
{
    // The three failures differ in type, and the cases show that only the network one may lead to
    // a local round.
    const auto offline = std::make_exception_ptr(NetworkException(u"Connection refused"_s));
    const auto refused = std::make_exception_ptr(GraphqlException(u"Games are closed now: class hours."_s));
    const auto expired = std::make_exception_ptr(SessionExpiredException(u"expired"_s));
    const BrainBreak open = bbRulesState(3);
    struct Case
    {
        const char *name;
        GameKind game;
        // Empty when no state has been loaded yet; then neither the off switch nor a blackout can
        // stand in the way.
        std::optional<BrainBreak> known;
        std::exception_ptr failure;
        QDateTime now;
        bool local;
    };
    // The blackout includes its start and excludes its end: at bbRulesNow the round is refused, at
    // 3600 seconds later it is allowed. The cases at -60 seconds lie before it, so there the off
    // switch or the kind of failure decides alone.
    const Case cases[] = {
        {"offline, nothing known yet", GameKind::Breathing, std::nullopt, offline, bbRulesNow, true},
        {"offline, open, after the blackout", GameKind::BubblePop, open, offline, bbRulesNow.addSecs(3600),
            true},
        {"offline, inside the blackout", GameKind::Breathing, open, offline, bbRulesNow, false},
        {"offline, games off", GameKind::Breathing, bbRulesState(3, std::nullopt, false), offline,
            bbRulesNow.addSecs(-60), false},
        {"refused by the server", GameKind::Breathing, open, refused, bbRulesNow.addSecs(-60), false},
        {"sign-in ended", GameKind::BubblePop, std::nullopt, expired, bbRulesNow, false},
        {"a scored game offline", GameKind::QuickMath, std::nullopt, offline, bbRulesNow, false},
    };
    for (const Case &one : cases) {
        EXPECT_EQ(brainbreak::playsLocalRound(one.game, one.known, one.failure, one.now), one.local)
            << one.name;
    }

    // A local round has no play id and is not scored, since no backend issued it. Its 64 seconds
    // hold four whole breathing cycles of 16 seconds, so the round ends with a full breath.
    const GameRound breathing = brainbreak::localRound(GameKind::Breathing, GameLevel::Easy, 77);
    EXPECT_TRUE(breathing.playId.isEmpty());
    EXPECT_FALSE(breathing.scored);
    EXPECT_EQ(breathing.seconds, 64);
    // The seed comes back unchanged, so the caller decides which round is played.
    EXPECT_EQ(breathing.seed, 77);
    EXPECT_EQ(breathing.round, u"{}"_s);
    EXPECT_EQ(brainbreak::localRound(GameKind::BubblePop, GameLevel::Easy, 1).seconds, 90);
}
