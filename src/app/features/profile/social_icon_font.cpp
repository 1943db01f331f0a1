/*
 * Loads Font Awesome files from the npm modules folder into Qt's font database and hands out their
 * family names, keeping one result per set.
 */
#include "features/profile/social_icon_font.h"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcSocialIcons, "qv.ui.social")

QString loadSocialFont(const char *file)
{
    const QDir modules(QStringLiteral(QV_NPM_MODULES_DIR));
    const QString path
        = modules.filePath(QLatin1String("@fortawesome/fontawesome-free/webfonts/") + QLatin1String(file));
    const int id = QFontDatabase::addApplicationFont(path);
    // Qt returns -1 when it cannot add a font, so both failures end in the empty list checked
    // next.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcSocialIcons) << "Could not load the font" << path;
        return {};
    }
    return families.first();
}

} // namespace

QString socialIconFamily(SocialIconSet set)
{
    if (set == SocialIconSet::Brands) {
        // The static keeps a failure too: a missing file is logged once and not tried again until
        // restart.
        static const QString brands = loadSocialFont("fa-brands-400.ttf");
        return brands;
    }
    static const QString solid = loadSocialFont("fa-solid-900.ttf");
    return solid;
}

} // namespace qv
