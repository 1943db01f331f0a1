#pragma once

#include "api/profile_models.h"

#include <QString>
#include <QtGlobal>

// The coaching's social links: each kind's colour, Font Awesome glyph and
// name.
namespace qv::profile {

// The look of one kind of link. The glyph is a code point of Font Awesome
// Free's brands set, or of its solid set when `brands` is false.
struct SocialStyle
{
    quint32 colour = 0xFF6D6A7B;
    char32_t glyph = 0xF0C1;
    bool brands = false;
    // The same in every language; empty for a kind of its own.
    QString name;
};

// Compared exactly: "instagram" is a kind of its own, as "CUSTOM" is.
SocialStyle socialStyle(const QString &kind);

// The name shown: a "CUSTOM" link's label (empty when none), else its kind's.
QString socialName(const SocialLink &link);

// A "CUSTOM" link's own picture, empty for every other link and for none.
QString socialPicture(const SocialLink &link);

} // namespace qv::profile
