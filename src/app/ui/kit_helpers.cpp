#include "kit_helpers.h"

#include "kit_format.h"
#include "kit_texts.h"

#include <QFontMetricsF>

namespace qv {

KitHelpers *KitHelpers::instance()
{
    static KitHelpers *helpers = new KitHelpers;
    return helpers;
}

KitHelpers *KitHelpers::create(QQmlEngine *, QJSEngine *)
{
    // One channel for C++ callers and QML alike; the engine must not own it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString KitHelpers::errorText(const ErrorInfo &error) const
{
    return qv::errorText(error.kind(), error.message(), currentLanguage());
}

ErrorInfo KitHelpers::failure(int kind, const QString &message) const
{
    return ErrorInfo(static_cast<FailureKind>(std::clamp(kind, 0, int(FailureKind::Other))), message);
}

QString KitHelpers::timeAgo(const QDateTime &time) const
{
    return qv::timeAgo(time, QDateTime::currentDateTime(), currentLanguage());
}

QString KitHelpers::formatDate(const QDateTime &date) const
{
    return qv::formatDate(date, currentLanguage());
}

QString KitHelpers::formatDateTime(const QDateTime &time) const
{
    return qv::formatDateTime(time, currentLanguage());
}

QString KitHelpers::formatWeekday(const QDateTime &date) const
{
    return qv::formatWeekday(date, currentLanguage());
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
    const double room = (windowWidth - 80 - 48 - 12) / 2 - 48 - 8;
    const QFontMetricsF metrics(font);
    for (const QString &label : labels) {
        if (metrics.horizontalAdvance(label) > room)
            return false;
    }
    return true;
}

void KitHelpers::showMessage(const QString &message)
{
    Q_EMIT messageRequested(message);
}

} // namespace qv
