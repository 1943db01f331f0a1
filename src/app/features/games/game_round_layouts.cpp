/*
 * Turns the JSON of a round into the typed record of its game. readGameLayout picks the fromJson
 * for the kind, which reads its nested records in turn, and a ModelReadException from any depth
 * ends the read and becomes the layout's fault. layoutFault then checks that the values fit
 * together. The caller gets a record or a fault, or neither for breathing and bubble pop.
 */
#include "features/games/game_round_layouts.h"

#include "api/model_reading.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A list of whole numbers: null is an empty list, a null item 0, a
// fraction is cut toward zero; any other item fails the read.
QList<qint64> layoutIntegers(const QJsonObject &json, QStringView key)
{
    QList<qint64> numbers;
    const QJsonValue value = json.value(key);
    if (value.isNull() || value.isUndefined())
        return numbers;
    if (!value.isArray())
        read::fail(key, "a list");
    const QJsonArray items = value.toArray();
    numbers.reserve(items.size());
    for (const QJsonValue &item : items) {
        if (item.isNull()) {
            numbers.append(0);
            continue;
        }
        const std::optional<qint64> number = read::wholeNumber(item);
        if (!number)
            read::fail(key, "a list of numbers");
        numbers.append(*number);
    }
    return numbers;
}

// Must run only after a full read, as it dereferences the record for the kind. It returns the
// first fault it meets.
std::optional<QString> layoutFault(GameKind kind, const GameLayout &layout)
{
    switch (kind) {
    case GameKind::Schulte: {
        // 25 cells need size 5: size 6 passes the range test but 36 is not 25, and size 26 is
        // refused before it is squared.
        const SchulteRound &table = *layout.schulte();
        // size² is compared only once size is known to be no more than the
        // cells, so a huge size cannot overflow.
        if (table.size < 1 || table.size > table.cells.size()
            || table.size * table.size != table.cells.size())
            return u"a Schulte table of size %1 with %2 cells"_s.arg(table.size).arg(table.cells.size());
        break;
    }
    case GameKind::MemoryMatch: {
        const MemoryRound &memory = *layout.memory();
        if (memory.cols < 1)
            return u"a card grid of %1 columns"_s.arg(memory.cols);
        // A card's pair is an index into pairs: with 8 pairs, 0 to 7 are valid.
        for (const MemoryCard &card : memory.cards) {
            if (card.pair < 0 || card.pair >= memory.pairs.size())
                return u"a card of pair %1 among %2 pairs"_s.arg(card.pair).arg(memory.pairs.size());
        }
        break;
    }
    case GameKind::QuickMath:
        if (layout.math()->problems.isEmpty())
            return u"quick maths without problems"_s;
        break;
    case GameKind::PatternLogic:
    case GameKind::OddOneOut:
    case GameKind::Breathing:
    case GameKind::BubblePop:
        break;
    }
    return std::nullopt;
}

} // namespace

GameFace GameFace::fromJson(const QJsonObject &json)
{
    GameFace face;
    face.icon = read::optCount(json, u"icon");
    face.shape = read::optCount(json, u"shape");
    face.color = read::optCount(json, u"color");
    face.rot = read::optCount(json, u"rot");
    face.text = read::optText(json, u"text");
    face.image = read::optText(json, u"image");
    return face;
}

OddItem OddItem::fromJson(const QJsonObject &json)
{
    OddItem item;
    item.cards = read::strictRecordList<GameFace>(json, u"cards");
    item.odd = read::count(json, u"odd");
    item.oddGroup = read::optText(json, u"oddGroup");
    read::optText(json, u"group");
    return item;
}

OddRound OddRound::fromJson(const QJsonObject &json)
{
    return {read::strictRecordList<OddItem>(json, u"items")};
}

PatternItem PatternItem::fromJson(const QJsonObject &json)
{
    PatternItem item;
    // Anything but exactly "number", a missing kind included, makes a shape item. The number lists
    // are read either way, and an absent one is just empty.
    item.isNumber = json.value(u"kind") == u"number"_s;
    item.numbers = layoutIntegers(json, u"numbers");
    item.numberOptions = layoutIntegers(json, u"numberOptions");
    item.shapes = read::strictRecordList<GameFace>(json, u"shapes");
    item.shapeOptions = read::strictRecordList<GameFace>(json, u"shapeOptions");
    item.answer = read::count(json, u"answer");
    return item;
}

PatternRound PatternRound::fromJson(const QJsonObject &json)
{
    return {read::strictRecordList<PatternItem>(json, u"items")};
}

QString MathProblem::text() const
{
    // Only the shown sign changes; op keeps its own spelling and an unknown op appears as it is. 7
    // * 8 shows as "7 × 8".
    QString sign = op;
    if (op == u"*")
        sign = u"×"_s;
    else if (op == u"/")
        sign = u"÷"_s;
    else if (op == u"-")
        sign = u"\u2212"_s;
    // One arg call fills all three places at once, so a "%3" inside op is not taken for a
    // placeholder.
    return u"%1 %2 %3"_s.arg(QString::number(a), sign, QString::number(b));
}

MathProblem MathProblem::fromJson(const QJsonObject &json)
{
    MathProblem problem;
    problem.a = read::count(json, u"a");
    problem.op = read::text(json, u"op", u"+"_s);
    problem.b = read::count(json, u"b");
    problem.answer = read::count(json, u"answer");
    return problem;
}

MathRound MathRound::fromJson(const QJsonObject &json)
{
    return {read::strictRecordList<MathProblem>(json, u"problems")};
}

SchulteRound SchulteRound::fromJson(const QJsonObject &json)
{
    SchulteRound table;
    table.size = read::count(json, u"size");
    table.cells = layoutIntegers(json, u"cells");
    return table;
}

MemoryCard MemoryCard::fromJson(const QJsonObject &json)
{
    return {read::count(json, u"pair"), read::count(json, u"side")};
}

MemoryPair MemoryPair::fromJson(const QJsonObject &json)
{
    // toObject turns a missing or wrong value into an empty object, which would be read as a face;
    // the check makes the read fail instead.
    for (const QStringView key : {u"a", u"b"}) {
        if (!json.value(key).isObject())
            read::fail(key, "an object");
    }
    return {GameFace::fromJson(json.value(u"a").toObject()), GameFace::fromJson(json.value(u"b").toObject())};
}

MemoryRound MemoryRound::fromJson(const QJsonObject &json)
{
    MemoryRound memory;
    const qint64 cols = read::count(json, u"cols");
    // 0 becomes 4 columns; a negative number is not replaced here, and layoutFault refuses it.
    memory.cols = cols == 0 ? 4 : cols;
    memory.cards = read::strictRecordList<MemoryCard>(json, u"cards");
    memory.pairs = read::strictRecordList<MemoryPair>(json, u"pairs");
    return memory;
}

GameLayout readGameLayout(const GameRound &round)
{
    GameLayout layout;
    try {
        switch (round.game) {
        case GameKind::MemoryMatch:
            layout.round = MemoryRound::fromJson(round.data());
            break;
        case GameKind::Schulte:
            layout.round = SchulteRound::fromJson(round.data());
            break;
        case GameKind::QuickMath:
            layout.round = MathRound::fromJson(round.data());
            break;
        case GameKind::PatternLogic:
            layout.round = PatternRound::fromJson(round.data());
            break;
        case GameKind::OddOneOut:
            layout.round = OddRound::fromJson(round.data());
            break;
        case GameKind::Breathing:
        case GameKind::BubblePop:
            // The data of these two kinds is not looked at, so it cannot cause a fault.
            return layout;
        }
    } catch (const ModelReadException &error) {
        layout.fault = error.detail();
    }
    // After a failed read there is no record for layoutFault to dereference, so the check is
    // skipped and the read's fault stands.
    if (!layout.fault)
        layout.fault = layoutFault(round.game, layout);
    // A record that was read but does not fit together is dropped, so that a fault never comes
    // with a record.
    if (layout.fault)
        layout.round = std::monostate{};
    return layout;
}

} // namespace qv
