/*
 * Turns typed text or a pasted link into a bare upper-case code.
 */
#include "session/coaching_code.h"

#include <QRegularExpression>

namespace qv {

QString coachingCodeFrom(const QString &text)
{
    static const QRegularExpression link(QStringLiteral("/learn/([A-Za-z0-9]+)"));
    static const QRegularExpression notAlphanumeric(QStringLiteral("[^A-Za-z0-9]"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = link.match(trimmed);
    // "ab-12" gives "AB12", and so does "x/learn/ab12?y"; text without letters or digits gives "".
    QString code = match.hasMatch() ? match.captured(1) : trimmed;
    code.remove(notAlphanumeric);
    return code.toUpper();
}

} // namespace qv
