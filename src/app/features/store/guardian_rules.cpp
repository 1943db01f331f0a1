/*
 * Decides what the guardian block hands over and whether it is complete, working from the typed
 * text alone. Phone and code are judged by their digit count, so spaces, dashes and a plus sign
 * are allowed and stay in the phone.
 */
#include "features/store/guardian_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qv {

QString guardianStartingPhone(const QString &phone)
{
    // The lookahead checks the ten digits without consuming them, so only the prefix is removed:
    // "911234567890" becomes "1234567890", while "9112345678" stays whole.
    static const QRegularExpression countryCode(u"^91(?=\\d{10}$)"_s);
    QString shown = phone;
    return shown.remove(countryCode);
}

int guardianDigitCount(const QString &text)
{
    int digits = 0;
    for (const QChar c : text) {
        // Only ASCII digits count; QChar::isDigit() would also accept those of other scripts.
        if (c >= u'0' && c <= u'9')
            ++digits;
    }
    return digits;
}

bool guardianPhoneSendable(const QString &phone)
{
    return guardianDigitCount(phone) >= 10;
}

GuardianReport guardianReportOf(const GuardianEntry &entry, bool codeRequired)
{
    GuardianReport report;
    report.input.minor = entry.minor;
    // Returns with `complete` still at its default of true, and typed guardian details stay out of
    // the report.
    if (!entry.minor)
        return report;
    const QString name = entry.name.trimmed();
    const QString phone = entry.phone.trimmed();
    report.input.guardianName = name;
    report.input.guardianPhone = phone;
    if (codeRequired)
        report.input.guardianCode = entry.code.trimmed();
    if (name.size() < 2 || guardianDigitCount(phone) < 10)
        report.complete = false;
    else if (codeRequired)
        report.complete = guardianDigitCount(entry.code) >= 4;
    else
        report.complete = entry.agreed;
    return report;
}

} // namespace qv
