/*
 * Builds a digit string with the dial code first from typed text, checks its length, and formats
 * stored numbers with the middle hidden. Validation goes through fullPhone, while showPhone has
 * only digits and must find the dial code itself.
 */
#include "session/phone_numbers.h"

namespace qv {

QString digitsOf(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString fullPhone(const Country &country, const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.startsWith(u'+'))
        return digitsOf(trimmed);
    QString national = digitsOf(trimmed);
    qsizetype zeros = 0;
    // Leading zeros are dropped before the dial code is added: "098765" with dial code 91 gives
    // "9198765".
    while (zeros < national.size() && national.at(zeros) == u'0')
        ++zeros;
    return country.dial + national.mid(zeros);
}

QString sentPhone(const QString &full)
{
    return u'+' + full;
}

bool isValidPhoneIn(const Country &country, const QString &typed)
{
    const QString full = fullPhone(country, typed);
    const qsizetype length = full.size();
    if (length < 8 || length > 15)
        return false;
    // The digits decide here, not the chosen country, so a number typed with "+" is judged by its
    // own prefix.
    if (full.startsWith(QLatin1String("91")))
        return length == 12;
    if (full.startsWith(u'1'))
        return length == 11;
    return true;
}

QString maskPhone(const QString &text)
{
    if (text.size() < 6)
        return text;
    // The length is kept: ten characters become 2 shown, 5 hidden and 3 shown.
    return text.left(2) + QString(text.size() - 5, u'X') + text.right(3);
}

QString showPhone(const QString &phone)
{
    const QString digits = digitsOf(phone);
    if (digits.isEmpty())
        return {};
    // Ten digits are an Indian number without its dial code.
    if (digits.size() == 10)
        return QStringLiteral("+91 ") + maskPhone(digits);
    // The longest matching dial code wins, and at least five digits must remain after it.
    for (qsizetype prefix = 4; prefix >= 1; --prefix) {
        if (digits.size() <= prefix + 4)
            continue;
        if (isDialCode(digits.left(prefix)))
            return u'+' + digits.left(prefix) + u' ' + maskPhone(digits.mid(prefix));
    }
    return u'+' + maskPhone(digits);
}

} // namespace qv
