#include "signed_out_texts.h"

#include <QCoreApplication>

namespace qv {

QString SignedOutTexts::reason(const QString &signedOut)
{
    if (signedOut == QLatin1String("LIMIT"))
        return QCoreApplication::translate(
            "SignedOutScreen", "You were signed out because your account was opened on another phone.");
    if (signedOut == QLatin1String("STAFF") || signedOut == QLatin1String("ALL_DEVICES"))
        return QCoreApplication::translate("SignedOutScreen", "Your coaching signed you out on this phone.");
    if (signedOut == QLatin1String("STUDENT"))
        return QCoreApplication::translate(
            "SignedOutScreen", "This phone was signed out from your other device.");
    return QCoreApplication::translate("SignedOutScreen", "You are signed out on this phone.");
}

QString SignedOutTexts::coachingLine(const QString &coachingLabel)
{
    //: %1 is the coaching's name or code.
    return QCoreApplication::translate("SignedOutScreen", "At %1").arg(coachingLabel);
}

} // namespace qv
