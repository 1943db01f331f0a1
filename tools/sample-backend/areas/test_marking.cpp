/*
 * Marks single answers and turns scores into totals, bands and strength labels. markAnswer first
 * asks whether the question was answered at all and only then whether it is right, since the
 * right-or-wrong check reads missing values as defaults. The functions keep no state and depend
 * only on their arguments.
 */
#include "areas/test_marking.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace qv::sample {

namespace {

// As sets, option ids compare equal whatever their order or repetition.
QSet<QString> textSet(const QJsonValue &list)
{
    QSet<QString> texts;
    for (const QJsonValue &item : list.toArray())
        texts.insert(item.toString());
    return texts;
}

// Accepts a listed text, ignoring case and outer spaces, or else a number within the inclusive
// range. With accepted "ten", min 9.5 and max 10.5, both "TEN" and "10.2" are right.
bool blankRight(const QJsonObject &blank, const QString &given)
{
    const QString text = given.trimmed();
    for (const QJsonValue &accepted : blank.value(QStringLiteral("accepted")).toArray()) {
        if (text.compare(accepted.toString().trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    bool number = false;
    const double value = text.toDouble(&number);
    return number && blank.contains(QStringLiteral("min"))
        && value >= blank.value(QStringLiteral("min")).toDouble()
        && value <= blank.value(QStringLiteral("max")).toDouble();
}

// Call only for an answered question: a missing numericValue would read as 0 here and could match
// a correct value of 0.
bool isRight(const QJsonObject &question, const QJsonObject &answer)
{
    const QString type = question.value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"));
    if (type == QLatin1String("NUMERIC")) {
        const double tolerance = question.value(QStringLiteral("tolerance")).toDouble(0.01);
        return std::abs(answer.value(QStringLiteral("numericValue")).toDouble()
                   - question.value(QStringLiteral("correctValue")).toDouble())
            <= tolerance;
    }
    if (type == QLatin1String("FILL_BLANK")) {
        const QJsonArray blanks = question.value(QStringLiteral("blanks")).toArray();
        const QJsonArray given = answer.value(QStringLiteral("textAnswers")).toArray();
        for (qsizetype i = 0; i < blanks.size(); ++i) {
            // One wrong blank fails the question. If fewer texts than blanks were given, the rest
            // read as empty text.
            if (!blankRight(blanks.at(i).toObject(), given.at(i).toString()))
                return false;
        }
        return true;
    }
    // Needs exactly the correct options: choosing only a when a and b are correct is wrong, with
    // no part marks.
    return textSet(answer.value(QStringLiteral("selectedOptionIds")))
        == textSet(question.value(QStringLiteral("correctOptionIds")));
}

// One filled blank is enough to count as answered, so a half-filled question can lose marks.
// Spaces alone don't count.
bool isAnswered(const QJsonObject &question, const QJsonObject &answer)
{
    const QString type = question.value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"));
    if (type == QLatin1String("NUMERIC"))
        return answer.value(QStringLiteral("numericValue")).isDouble();
    if (type == QLatin1String("FILL_BLANK")) {
        for (const QJsonValue &text : answer.value(QStringLiteral("textAnswers")).toArray()) {
            if (!text.toString().trimmed().isEmpty())
                return true;
        }
        return false;
    }
    return !answer.value(QStringLiteral("selectedOptionIds")).toArray().isEmpty();
}

} // namespace

MarkedAnswer markAnswer(const QJsonObject &question, const QJsonObject &answer)
{
    MarkedAnswer marked;
    marked.answered = isAnswered(question, answer);
    // Leaves before the deduction, so skipping a question costs nothing.
    if (!marked.answered)
        return marked;
    marked.correct = isRight(question, answer);
    // negativeMarks is stored as a positive number and negated here: with marks 4 and
    // negativeMarks 1, the result is 4 or -1.
    marked.marks = marked.correct ? question.value(QStringLiteral("marks")).toDouble(1)
                                  : -question.value(QStringLiteral("negativeMarks")).toDouble();
    return marked;
}

// Uses the same default of 1 mark as markAnswer, so a fully right test scores exactly this total.
double totalMarks(const QJsonObject &test)
{
    double total = 0;
    for (const QJsonValue &question : test.value(QStringLiteral("questions")).toArray())
        total += question.toObject().value(QStringLiteral("marks")).toDouble(1);
    return total;
}

// Takes a fraction from 0 to 1, not a percentage, and scales it to 40 questions: 0.74 gives 29.6,
// rounded to 30, which is band 7.0.
double ieltsBandOf(double share)
{
    // Right answers out of 40 from which each band starts.
    static const std::pair<int, double> table[] = {{39, 9.0}, {37, 8.5}, {35, 8.0}, {33, 7.5}, {30, 7.0},
        {27, 6.5}, {23, 6.0}, {19, 5.5}, {15, 5.0}, {13, 4.5}, {10, 4.0}, {8, 3.5}, {6, 3.0}, {4, 2.5}};
    const int right = int(std::lround(share * 40));
    // The first row reached wins, so the table must stay in descending order.
    for (const auto &[from, band] : table) {
        if (right >= from)
            return band;
    }
    // Below the table, 1 to 3 right answers give 2.0 and none gives 0.0.
    return right > 0 ? 2.0 : 0.0;
}

// Takes a percentage. Lower bounds are inclusive: 75 is STRONG, 50 is AVERAGE and 49.9 is
// NEEDS_WORK.
QString strengthOf(double scorePercent)
{
    if (scorePercent >= 75)
        return QStringLiteral("STRONG");
    return scorePercent < 50 ? QStringLiteral("NEEDS_WORK") : QStringLiteral("AVERAGE");
}

} // namespace qv::sample
