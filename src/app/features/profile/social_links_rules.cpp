/*
 * Looks up how a social link is shown from its kind, through one fixed table. "CUSTOM" links have
 * no table row: their name and picture come from the link itself, while their colour and glyph are
 * the defaults of SocialStyle.
 */
#include "features/profile/social_links_rules.h"

namespace qv::profile {

namespace {

struct SocialKind
{
    const char *kind;
    SocialStyle style;
};

} // namespace

SocialStyle socialStyle(const QString &kind)
{
    // Each row gives the kind, then colour as ARGB, glyph, brands flag and name. The flag must
    // match the font set that holds the glyph, as with WEBSITE, which uses the solid one.
    static const SocialKind kinds[] = {
        {"INSTAGRAM", {0xFFE1306C, 0xF16D, true, QStringLiteral("Instagram")}},
        {"YOUTUBE", {0xFFFF0000, 0xF167, true, QStringLiteral("YouTube")}},
        {"FACEBOOK", {0xFF1877F2, 0xF39E, true, QStringLiteral("Facebook")}},
        {"WHATSAPP", {0xFF25D366, 0xF232, true, QStringLiteral("WhatsApp")}},
        {"TELEGRAM", {0xFF229ED9, 0xF2C6, true, QStringLiteral("Telegram")}},
        {"LINKEDIN", {0xFF0A66C2, 0xF0E1, true, QStringLiteral("LinkedIn")}},
        {"X", {0xFF111111, 0xE61B, true, QStringLiteral("X")}},
        {"WEBSITE", {0xFF6A5ACD, 0xF0AC, false, QStringLiteral("Website")}},
    };
    for (const SocialKind &row : kinds) {
        if (kind == QLatin1String(row.kind))
            return row.style;
    }
    // No match gives the struct's defaults: the solid set's 0xF0C1 and an empty name.
    return {};
}

QString socialName(const SocialLink &link)
{
    if (link.kind == u"CUSTOM")
        return link.label.value_or(QString());
    return socialStyle(link.kind).name;
}

QString socialPicture(const SocialLink &link)
{
    return link.kind == u"CUSTOM" ? link.iconUrl.value_or(QString()) : QString();
}

} // namespace qv::profile
