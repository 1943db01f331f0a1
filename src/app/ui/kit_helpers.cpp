/*
 * Gives QML the formatting functions and carries message requests from any caller to whoever shows
 * them. One shared object serves C++ and QML, so a message sent from either side reaches the same
 * listeners. The text functions turn the language code into a `Language` and pass the work on; the
 * message functions only emit signals and keep no queue.
 */
#include "kit_helpers.h"

#include "kit_format.h"
#include "kit_texts.h"
#include "l10n/language_notifier.h"
#include "widgets/desk/crumb_widths.h"

#include <QFontMetricsF>

namespace qv {

KitHelpers::KitHelpers(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT languageChanged(); });
}

KitHelpers *KitHelpers::instance()
{
    // Made on first use, without a parent, and kept until the process ends.
    static KitHelpers *helpers = new KitHelpers;
    return helpers;
}

KitHelpers *KitHelpers::create(QQmlEngine *, QJSEngine *)
{
    // One channel for C++ callers and QML alike; the engine must not own it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString KitHelpers::language() const
{
    return languageCode(currentLanguage());
}

QString KitHelpers::errorText(const ErrorInfo &error, const QString &language) const
{
    return error.text(languageNamed(language));
}

ErrorInfo KitHelpers::failure(int kind, const QString &message) const
{
    // Clamped before the cast, so a number from QML outside the enum still gives a kind within its
    // range: -1 becomes 0 and a too large one `Other`.
    return ErrorInfo(static_cast<FailureKind>(std::clamp(kind, 0, int(FailureKind::Other))), message);
}

QString KitHelpers::timeAgo(const QDateTime &time, const QString &language) const
{
    // The present is read at the call, so a text on screen ages only when QML evaluates the call
    // again.
    return qv::timeAgo(time, QDateTime::currentDateTime(), languageNamed(language));
}

QString KitHelpers::formatDate(const QDateTime &date, const QString &language) const
{
    return qv::formatDate(date, languageNamed(language));
}

QString KitHelpers::formatDateTime(const QDateTime &time, const QString &language) const
{
    return qv::formatDateTime(time, languageNamed(language));
}

QString KitHelpers::formatWeekday(const QDateTime &date, const QString &language) const
{
    return qv::formatWeekday(date, languageNamed(language));
}

QString KitHelpers::formatNumber(double value) const
{
    return qv::formatNumber(value);
}

QString KitHelpers::formatRupees(double amount) const
{
    return qv::formatRupees(amount);
}

double KitHelpers::percentOf(double part, double whole) const
{
    return qv::percentOf(part, whole);
}

QString KitHelpers::countText(int count) const
{
    return countBadgeText(count);
}

QString KitHelpers::initials(const QString &name) const
{
    return avatarInitials(name);
}

bool KitHelpers::buttonsFitSideBySide(const QStringList &labels, const QFont &font, double windowWidth)
{
    // A window 400 wide leaves (400 - 140) / 2 - 56 = 74 for a label. Below 252 the room is
    // negative and even an empty label fails; an empty list fits at any width.
    const double room = (windowWidth - 80 - 48 - 12) / 2 - 48 - 8;
    const QFontMetricsF metrics(font);
    for (const QString &label : labels) {
        if (metrics.horizontalAdvance(label) > room)
            return false;
    }
    return true;
}

QVariantList KitHelpers::crumbWidths(const QVariantList &natural, double room, double minimum)
{
    QList<double> widths;
    // A value that is not a number counts as 0, which keeps the widths in step with the labels.
    for (const QVariant &width : natural)
        widths.append(width.toDouble());
    QVariantList shared;
    for (const double width : desk::crumbWidths(widths, room, minimum))
        shared.append(width);
    return shared;
}

void KitHelpers::showMessage(const QString &message)
{
    Q_EMIT messageRequested(message, QString());
}

void KitHelpers::showKeyedMessage(const QString &message, const QString &key)
{
    Q_EMIT messageRequested(message, key);
}

void KitHelpers::hideMessage()
{
    Q_EMIT hideRequested();
}

} // namespace qv
