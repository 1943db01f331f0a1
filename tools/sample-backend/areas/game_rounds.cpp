/*
 * Deals the layout of a game round from a seed and later scores the player's events against that
 * same layout. `dealRound` seeds one generator and passes it to the game's dealer; `judgeRound`
 * checks the event times, then passes layout and events to the matching judge, which reads the
 * keys the dealer wrote. Nothing is remembered between the two calls, so the caller has to hand
 * the dealt layout back for judging. The order of random draws decides what a seed deals: adding,
 * dropping or moving one changes the rounds of existing seeds.
 */
#include "areas/game_rounds.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <numeric>

namespace qv::sample {

namespace {

// `isGameKind` accepts exactly these names, but `dealRound` and `judgeRound` compare them one by
// one. A name added only here would get an empty layout and a completed round with score 0.
const QStringList kGames{QStringLiteral("MEMORY_MATCH"), QStringLiteral("SCHULTE"),
    QStringLiteral("QUICK_MATH"), QStringLiteral("PATTERN_LOGIC"), QStringLiteral("ODD_ONE_OUT"),
    QStringLiteral("BREATHING"), QStringLiteral("BUBBLE_POP")};

// How big a round is at each level: easy, medium, hard.
int bySize(const QString &level, int easy, int medium, int hard)
{
    // Every text other than HARD and MEDIUM counts as easy, so a mistyped level is not refused
    // here; `isGameLevel` is the check for that.
    return level == QLatin1String("HARD") ? hard : level == QLatin1String("MEDIUM") ? medium : easy;
}

// Fisher-Yates: each place from the end down swaps with a random place at or before it. `bounded`
// leaves out its upper limit, hence `i + 1`, which lets an entry stay where it is. Lists of zero
// or one entry draw nothing.
template<typename T>
void shuffle(QList<T> &list, QRandomGenerator &random)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, random.bounded(int(i + 1)));
}

// Each problem has a whole answer of zero or more, whichever operator is drawn; the branches below
// adjust the operands to keep it so.
QJsonObject quickMath(const QString &level, QRandomGenerator &random)
{
    const QStringList operators = level == QLatin1String("EASY")
        ? QStringList{QStringLiteral("+"), QStringLiteral("-")}
        : QStringList{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")};
    const int largest = bySize(level, 20, 50, 99);
    QJsonArray problems;
    for (int i = 0; i < bySize(level, 20, 25, 30); ++i) {
        const QString op = operators.at(random.bounded(int(operators.size())));
        // Both operands are drawn before the operator is looked at, even if a branch replaces
        // them. The upper limit is exclusive, so `largest + 1` gives 2 to 20 on EASY.
        int a = random.bounded(2, largest + 1);
        int b = random.bounded(2, largest + 1);
        int answer = 0;
        if (op == QLatin1String("+")) {
            answer = a + b;
        } else if (op == QLatin1String("-")) {
            // The larger number goes first so that no answer is negative: 7 and 15 become 15 - 7 =
            // 8.
            if (b > a)
                std::swap(a, b);
            answer = a - b;
        } else if (op == QLatin1String("*")) {
            // One factor is cut to 2 to 12 while `b` keeps the level's range, so the largest
            // product on HARD is 12 * 99 = 1188.
            a = random.bounded(2, 13);
            answer = a * b;
        } else {
            // Division is built backwards from its answer so that it comes out even: `b` 4 and
            // answer 7 give 28 / 4. The dividend can reach 12 * 12 = 144, above `largest`.
            b = random.bounded(2, 13);
            answer = random.bounded(2, 13);
            a = answer * b;
        }
        problems.append(QJsonObject{{QStringLiteral("a"), a}, {QStringLiteral("op"), op},
            {QStringLiteral("b"), b}, {QStringLiteral("answer"), answer}});
    }
    return {{QStringLiteral("problems"), problems}};
}

// The numbers 1 to size * size in shuffled order, 25 of them on MEDIUM. An event names a cell by
// its index in this list, not by the number on it.
QJsonObject schulte(const QString &level, QRandomGenerator &random)
{
    const int size = bySize(level, 4, 5, 6);
    QList<int> cells(size * size);
    std::iota(cells.begin(), cells.end(), 1);
    shuffle(cells, random);
    QJsonArray list;
    for (int cell : cells)
        list.append(cell);
    return {{QStringLiteral("size"), size}, {QStringLiteral("cells"), list}};
}

// `pairs` holds the two faces of each pair, and `cards` the shuffled table, where a card points to
// its face by pair number and side. `judgeMemory` needs only the pair number.
QJsonObject memoryMatch(const QString &level, QRandomGenerator &random, const QJsonObject &set)
{
    // These counts make 12, 16 or 20 cards, which fill 3, 4 or 5 full rows of the 4 columns.
    const int pairCount = bySize(level, 6, 8, 10);
    QJsonArray pairs;
    // A missing set reads as an empty array. A set with too few pairs is topped up with icons, and
    // pairs beyond `pairCount` are left out.
    const QJsonArray given = set.value(QStringLiteral("pairs")).toArray();
    for (int i = 0; i < pairCount; ++i) {
        if (i < given.size()) {
            // A set's card is a word, or a face of its own (a picture).
            const QJsonArray faces = given.at(i).toArray();
            const auto faceOf = [](const QJsonValue &card) {
                return card.isObject() ? card.toObject() : QJsonObject{{QStringLiteral("text"), card}};
            };
            pairs.append(QJsonObject{
                {QStringLiteral("a"), faceOf(faces.at(0))}, {QStringLiteral("b"), faceOf(faces.at(1))}});
        } else {
            // Without a set, both cards of a pair show the same icon.
            const QJsonObject face{{QStringLiteral("icon"), i}, {QStringLiteral("color"), i % 6}};
            // Colours repeat after six pairs, so on HARD pairs 0 and 6 share one; the icon number
            // still tells them apart.
            pairs.append(QJsonObject{{QStringLiteral("a"), face}, {QStringLiteral("b"), face}});
        }
    }
    QList<std::pair<int, int>> cards;
    for (int i = 0; i < pairCount; ++i)
        cards << std::pair{i, 0} << std::pair{i, 1};
    shuffle(cards, random);
    QJsonArray list;
    for (const auto &[pair, side] : cards)
        list.append(QJsonObject{{QStringLiteral("pair"), pair}, {QStringLiteral("side"), side}});
    return {{QStringLiteral("cols"), 4}, {QStringLiteral("cards"), list}, {QStringLiteral("pairs"), pairs}};
}

// The set's items come first and all of them stay, even beyond the level's count. Generated items
// only fill the gap: a set of 7 on EASY gets 3 more.
QJsonObject oddOneOut(const QString &level, QRandomGenerator &random, const QJsonObject &set)
{
    QJsonArray items = set.value(QStringLiteral("items")).toArray();
    for (int i = int(items.size()); i < bySize(level, 10, 12, 15); ++i) {
        // Four shapes alike but for one, which differs in colour or shape.
        const int shape = random.bounded(4);
        const int color = random.bounded(6);
        const int odd = random.bounded(4);
        const bool byColour = random.bounded(2) == 0;
        QJsonArray cards;
        for (int card = 0; card < 4; ++card) {
            // The odd card changes in one property, and the shift never lands on the old value:
            // shape 3 becomes (3 + 1) % 4 = 0, colour 5 becomes (5 + 3) % 6 = 2. Every card gets
            // its own `rot`, so a turned card is not a sign of the odd one.
            const bool different = card == odd;
            cards.append(
                QJsonObject{{QStringLiteral("shape"), different && !byColour ? (shape + 1) % 4 : shape},
                    {QStringLiteral("color"), different && byColour ? (color + 3) % 6 : color},
                    {QStringLiteral("rot"), random.bounded(4)}});
        }
        items.append(QJsonObject{{QStringLiteral("cards"), cards}, {QStringLiteral("odd"), odd},
            {QStringLiteral("oddGroup"),
                byColour ? QStringLiteral("Different colour") : QStringLiteral("Different shape")}});
    }
    // A set's text cards become faces.
    for (qsizetype i = 0; i < items.size(); ++i) {
        // `at` and `toObject` give copies, so the changed item has to be written back into
        // `items`. Generated cards are objects already and pass through as they are.
        QJsonObject item = items.at(i).toObject();
        QJsonArray cards;
        for (const QJsonValue &card : item.value(QStringLiteral("cards")).toArray())
            cards.append(card.isString() ? QJsonValue(QJsonObject{{QStringLiteral("text"), card}}) : card);
        item.insert(QStringLiteral("cards"), cards);
        items[i] = item;
    }
    return {{QStringLiteral("items"), items}};
}

// Shows four numbers of a sequence and asks for the fifth.
QJsonObject patternLogic(const QString &level, QRandomGenerator &random)
{
    QJsonArray items;
    for (int i = 0; i < bySize(level, 8, 10, 12); ++i) {
        // On EASY the draw is skipped altogether, so the same seed runs through different random
        // numbers there than on the other levels.
        const bool doubling = level != QLatin1String("EASY") && random.bounded(3) == 0;
        const int start = random.bounded(1, 10);
        const int step = random.bounded(2, level == QLatin1String("HARD") ? 12 : 6);
        QJsonArray numbers;
        int value = start;
        // The loop leaves `value` one step past the last number shown, which is the right answer:
        // start 3 and step 4 show 3, 7, 11, 15 and leave 19.
        for (int n = 0; n < 4; ++n) {
            numbers.append(value);
            value = doubling ? value * 2 : value + step;
        }
        // The index of the right option. The offset is zero only there, so the four options
        // differ: with 19 right at index 1 and step 4 they are 15, 19, 23, 27.
        const int answer = random.bounded(4);
        QJsonArray options;
        for (int option = 0; option < 4; ++option)
            options.append(value + (option - answer) * (doubling ? 3 : step));
        items.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("number")},
            {QStringLiteral("numbers"), numbers}, {QStringLiteral("numberOptions"), options},
            {QStringLiteral("answer"), answer}});
    }
    return {{QStringLiteral("items"), items}};
}

// What every judge hands to `judgeRound`. The zeros stand for games without a judge, where only
// `completed` gets set.
struct RoundTally
{
    qint64 correct = 0;
    qint64 mistakes = 0;
    // What counts as a move differs: an item's first answer, every Schulte event, a second card
    // turned, or each try at an unsolved problem.
    qint64 moves = 0;
    bool completed = false;
    qint64 score = 0;
};

// Choice games: one event per answered item, right when `b` is the item's
// answer under `answerKey`.
RoundTally judgeChoices(const QJsonArray &items, const char *answerKey, const QJsonArray &events)
{
    RoundTally tally;
    QSet<qint64> answered;
    for (const QJsonValue &event : events) {
        // A missing `a` reads as -1 and is dropped as out of range. Only the first answer to an
        // item counts; later ones change nothing.
        const qint64 item = event.toObject().value(QStringLiteral("a")).toInteger(-1);
        if (item < 0 || item >= items.size() || answered.contains(item))
            continue;
        answered.insert(item);
        ++tally.moves;
        const QJsonObject entry = items.at(item).toObject();
        // A missing `b` reads as -1, which matches no dealt answer from 0 to 3, and so counts as a
        // mistake.
        if (event.toObject().value(QStringLiteral("b")).toInteger(-1)
            == entry.value(QLatin1String(answerKey)).toInteger())
            ++tally.correct;
        else
            ++tally.mistakes;
    }
    // Completed means every item was answered, rightly or not.
    tally.completed = answered.size() == items.size();
    // 8 right and 2 wrong give 80 - 10 = 70; 1 right and 3 wrong would give -5 and are held at 0.
    tally.score = std::max<qint64>(0, tally.correct * 10 - tally.mistakes * 5);
    return tally;
}

// `next` is the number to be found now, and moves on only when the event's cell holds it. Unlike
// in the other judges, an index out of range is a mistake here, not ignored.
RoundTally judgeSchulte(const QJsonObject &layout, const QJsonArray &events)
{
    RoundTally tally;
    const QJsonArray cells = layout.value(QStringLiteral("cells")).toArray();
    qint64 next = 1;
    for (const QJsonValue &event : events) {
        ++tally.moves;
        const qint64 cell = event.toObject().value(QStringLiteral("a")).toInteger(-1);
        if (cell >= 0 && cell < cells.size() && cells.at(cell).toInteger() == next) {
            ++next;
            ++tally.correct;
        } else {
            ++tally.mistakes;
        }
    }
    tally.completed = next > cells.size();
    // A finished 4 by 4 board with 2 mistakes scores 160 - 10 + 50 = 200.
    tally.score = std::max<qint64>(0, tally.correct * 10 - tally.mistakes * 5 + (tally.completed ? 50 : 0));
    return tally;
}

// `open` is the index of the single card lying face up, or -1. Events on that card or on matched
// cards are ignored, so a card cannot be paired with itself.
RoundTally judgeMemory(const QJsonObject &layout, const QJsonArray &events)
{
    RoundTally tally;
    const QJsonArray cards = layout.value(QStringLiteral("cards")).toArray();
    QSet<qint64> matched;
    qint64 open = -1;
    for (const QJsonValue &event : events) {
        const qint64 card = event.toObject().value(QStringLiteral("a")).toInteger(-1);
        if (card < 0 || card >= cards.size() || matched.contains(card) || card == open)
            continue;
        // The first card of a pair is not a move yet; one left open at the end counts for nothing.
        if (open < 0) {
            open = card;
            continue;
        }
        ++tally.moves;
        const auto pairOf = [&](qint64 index) {
            return cards.at(index).toObject().value(QStringLiteral("pair")).toInteger();
        };
        if (pairOf(open) == pairOf(card)) {
            matched << open << card;
            ++tally.correct;
        } else {
            ++tally.mistakes;
        }
        // Hit or miss, the next event starts a new pair.
        open = -1;
    }
    tally.completed = matched.size() == cards.size();
    tally.score = std::max<qint64>(0, tally.correct * 20 - tally.mistakes * 5);
    return tally;
}

// A wrong answer leaves the problem open for another try, each costing 3 points: two misses and
// then a hit give 10 - 6 = 4.
RoundTally judgeMath(const QJsonObject &layout, const QJsonArray &events)
{
    RoundTally tally;
    const QJsonArray problems = layout.value(QStringLiteral("problems")).toArray();
    QSet<qint64> solved;
    for (const QJsonValue &event : events) {
        const qint64 problem = event.toObject().value(QStringLiteral("a")).toInteger(-1);
        if (problem < 0 || problem >= problems.size() || solved.contains(problem))
            continue;
        ++tally.moves;
        // A missing `b` must not match by chance. Dealt answers are never negative, while a
        // default of 0 would be right for 7 - 7.
        if (event.toObject().value(QStringLiteral("b")).toInteger(INT_MIN)
            == problems.at(problem).toObject().value(QStringLiteral("answer")).toInteger()) {
            solved.insert(problem);
            ++tally.correct;
        } else {
            ++tally.mistakes;
        }
    }
    tally.completed = solved.size() == problems.size();
    tally.score = std::max<qint64>(0, tally.correct * 10 - tally.mistakes * 3);
    return tally;
}

} // namespace

bool isGameKind(const QString &game)
{
    return kGames.contains(game);
}

bool isGameLevel(const QString &level)
{
    return level == QLatin1String("EASY") || level == QLatin1String("MEDIUM")
        || level == QLatin1String("HARD");
}

// Any other name counts as scored, even an unknown one, so this does not replace `isGameKind`.
bool isScoredGame(const QString &game)
{
    return game != QLatin1String("BREATHING") && game != QLatin1String("BUBBLE_POP");
}

// The same game, level, seed and set deal the same layout again. Only memory match and odd one out
// look at `set`.
QJsonObject dealRound(const QString &game, const QString &level, quint32 seed, const QJsonObject &set)
{
    QRandomGenerator random(seed);
    if (game == QLatin1String("QUICK_MATH"))
        return quickMath(level, random);
    if (game == QLatin1String("SCHULTE"))
        return schulte(level, random);
    if (game == QLatin1String("MEMORY_MATCH"))
        return memoryMatch(level, random, set);
    if (game == QLatin1String("ODD_ONE_OUT"))
        return oddOneOut(level, random, set);
    if (game == QLatin1String("PATTERN_LOGIC"))
        return patternLogic(level, random);
    return {};
}

QJsonObject judgeRound(
    const QString &game, const QJsonObject &layout, qint64 seconds, const QJsonArray &events)
{
    // A little grace for what is on its way when the time runs out.
    const qint64 lastMoment = seconds * 1000 + 2000;
    // The latest time so far, in milliseconds. Equal times pass, and a missing `t` reads as -1 and
    // fails the order check. Since it never goes back, times 500, 300, 400 fail twice. In a 60
    // second round, events up to 62000 pass.
    qint64 previous = 0;
    QString problem;
    for (const QJsonValue &event : events) {
        const qint64 at = event.toObject().value(QStringLiteral("t")).toInteger(-1);
        if (at < previous)
            problem = QStringLiteral("The moves are not in the order they were played.");
        else if (at > lastMoment)
            problem = QStringLiteral("Some moves came after the time ran out.");
        previous = std::max(previous, at);
    }
    // The round is tallied even when the times failed, so an invalid play still reports its
    // counts. The two choice games share a judge and differ only in the key that holds the right
    // index.
    RoundTally tally;
    if (game == QLatin1String("QUICK_MATH"))
        tally = judgeMath(layout, events);
    else if (game == QLatin1String("SCHULTE"))
        tally = judgeSchulte(layout, events);
    else if (game == QLatin1String("MEMORY_MATCH"))
        tally = judgeMemory(layout, events);
    else if (game == QLatin1String("ODD_ONE_OUT"))
        tally = judgeChoices(layout.value(QStringLiteral("items")).toArray(), "odd", events);
    else if (game == QLatin1String("PATTERN_LOGIC"))
        tally = judgeChoices(layout.value(QStringLiteral("items")).toArray(), "answer", events);
    else
        tally.completed = true;
    const bool valid = problem.isEmpty();
    // Time played is that of the latest event, capped at the round's length: a last event at 61500
    // ms in a 60 second round reports 60, and a round without events 0.
    return {{QStringLiteral("score"), valid ? tally.score : 0}, {QStringLiteral("valid"), valid},
        {QStringLiteral("reason"), valid ? QJsonValue(QJsonValue::Null) : QJsonValue(problem)},
        {QStringLiteral("completed"), tally.completed}, {QStringLiteral("correct"), tally.correct},
        {QStringLiteral("mistakes"), tally.mistakes}, {QStringLiteral("moves"), tally.moves},
        {QStringLiteral("seconds"), double(std::min(previous, seconds * 1000)) / 1000}};
}

} // namespace qv::sample
