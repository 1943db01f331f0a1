#include "links/link_rules.h"

#include <QRegularExpression>

namespace qv {

namespace {

// One address, decoded: a local part and a domain of letters, digits and the
// few marks addresses use. Nothing a mail program could read as a query, a
// fragment, a second address or an escape ("?", "#", "&", ",", "%", "/") gets
// through, however it was encoded.
bool isMailAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(
        R"(^[\p{L}\p{N}!$'*+^_`{|}~-]+(?:\.[\p{L}\p{N}!$'*+^_`{|}~-]+)*@[\p{L}\p{N}-]+(?:\.[\p{L}\p{N}-]+)*$)"));
    return address.match(text).hasMatch();
}

// Digits, a leading "+" and the separators numbers are written with (space,
// "-", ".", "(", ")"), decoded, with at least one digit.
bool isPhoneNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\+?[0-9 ().-]*[0-9][0-9 ().-]*$)"));
    return number.match(text).hasMatch();
}

} // namespace

bool isPlainHttpsAddress(const QUrl &address)
{
    // "https://@host" keeps an empty user part: the "@" alone is refused too.
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty()
        && !address.authority(QUrl::FullyEncoded).contains(u'@');
}

std::optional<QUrl> openableLink(const QUrl &address)
{
    if (!address.isValid())
        return std::nullopt;
    if (address.scheme() == QLatin1String("https"))
        return isPlainHttpsAddress(address) ? std::optional(address) : std::nullopt;
    if (address.scheme() == QLatin1String("mailto")) {
        const QUrl bare = address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
        const bool plain = bare.authority().isEmpty() && isMailAddress(bare.path(QUrl::FullyDecoded));
        return plain ? std::optional(bare) : std::nullopt;
    }
    if (address.scheme() == QLatin1String("tel")) {
        const bool plain = !address.hasQuery() && !address.hasFragment() && address.authority().isEmpty()
            && isPhoneNumber(address.path(QUrl::FullyDecoded));
        return plain ? std::optional(address) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QUrl> openableNoteLink(const QUrl &address)
{
    if (address.isValid() && address.scheme() == QLatin1String("http")) {
        const bool plain = !address.host().isEmpty() && !address.authority(QUrl::FullyEncoded).contains(u'@');
        return plain ? std::optional(address) : std::nullopt;
    }
    if (address.scheme() == QLatin1String("tel"))
        return std::nullopt;
    return openableLink(address);
}

} // namespace qv
