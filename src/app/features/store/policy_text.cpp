/*
 * Splits a policy body at its newlines and sorts each right-trimmed line into one kind of row,
 * trying blank, heading and bullet in that order before falling back to plain.
 */
#include "features/store/policy_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString policyTrimmedRight(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

} // namespace

QList<PolicyLine> policyLines(const QString &body)
{
    static const QRegularExpression headingMark(u"^#+\\s*"_s);
    static const QRegularExpression bulletMark(u"^\\s*[-*•]\\s+"_s);
    QList<PolicyLine> lines;
    const QStringList pieces = body.split(u'\n');
    for (const QString &piece : pieces) {
        QString line = policyTrimmedRight(piece);
        if (line.trimmed().isEmpty()) {
            // The split keeps empty pieces, so "A\n" ends with a gap row after "A".
            if (!lines.isEmpty())
                lines.append({u"gap"_s, QString()});
        } else if (line.startsWith(u'#')) {
            lines.append({u"heading"_s, line.remove(headingMark)});
        } else if (const QRegularExpressionMatch mark = bulletMark.match(line); mark.hasMatch()) {
            // "  - Fees" matches 4 characters and leaves "Fees"; "-5 marks" has no blank after the
            // dash and stays plain.
            lines.append({u"bullet"_s, line.mid(mark.capturedLength())});
        } else {
            lines.append({u"plain"_s, line});
        }
    }
    return lines;
}

} // namespace qv
