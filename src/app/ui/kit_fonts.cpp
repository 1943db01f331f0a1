#include "kit_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickStyle>

Q_LOGGING_CATEGORY(lcKit, "qv.ui")

namespace qv {

namespace {

QString loadFamily(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcKit) << "Could not load the font" << path;
        return {};
    }
    return families.first();
}

KitFonts load()
{
    const QDir modules(QStringLiteral(QV_NPM_MODULES_DIR));
    KitFonts fonts;
    for (const int weight : {400, 500, 600, 700, 800}) {
        for (const char *subset : {"latin", "latin-ext"}) {
            const QString file
                = QStringLiteral("@fontsource/public-sans/files/public-sans-%1-%2-normal.woff2")
                      .arg(QLatin1String(subset))
                      .arg(weight);
            const QString family = loadFamily(modules.filePath(file));
            if (!family.isEmpty())
                fonts.text = family;
        }
    }
    if (fonts.text.isEmpty())
        fonts.text = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString emoji = QStringLiteral("Noto Color Emoji");
    if (QFontDatabase::families().contains(emoji))
        fonts.emoji = emoji;
    fonts.iconsFilled
        = loadFamily(modules.filePath(QStringLiteral("material-icons/iconfont/material-icons.woff2")));
    fonts.iconsOutlined = loadFamily(
        modules.filePath(QStringLiteral("material-icons/iconfont/material-icons-outlined.woff2")));
    fonts.iconsRounded
        = loadFamily(modules.filePath(QStringLiteral("material-icons/iconfont/material-icons-round.woff2")));
    return fonts;
}

} // namespace

QStringList KitFonts::textFamilies() const
{
    return emoji.isEmpty() ? QStringList{text} : QStringList{text, emoji};
}

const KitFonts &kitFonts()
{
    static const KitFonts fonts = load();
    return fonts;
}

void installTheme()
{
    const KitFonts &fonts = kitFonts();
    QFont font;
    font.setFamilies(fonts.textFamilies());
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);

    // Material 2 takes its roles from these; our own controls draw the rest
    // from the tokens.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Light");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#6A5ACD");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_PRIMARY", "#6A5ACD");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_FOREGROUND", "#26233F");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_BACKGROUND", "#F7F6FA");
}

} // namespace qv
