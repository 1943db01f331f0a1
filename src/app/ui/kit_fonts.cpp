#include "kit_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickStyle>
#include <QtEndian>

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

// Appends `value` as `bytes` big-endian bytes, as font files store numbers.
void put(QByteArray &out, quint32 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += char(value >> shift);
}

// A name table with just the family and style names (Windows, English).
QByteArray nameTable(const QString &family, const QString &style)
{
    QByteArray table;
    QByteArray strings;
    put(table, 0, 2);
    put(table, 2, 2);
    put(table, 6 + 2 * 12, 2);
    for (const auto &[id, name] : {std::pair{1, family}, std::pair{2, style}}) {
        QByteArray utf16(name.size() * 2, Qt::Uninitialized);
        qToBigEndian<quint16>(name.utf16(), name.size(), utf16.data());
        for (const int field : {3, 1, 0x409, id, int(utf16.size()), int(strings.size())})
            put(table, field, 2);
        strings += utf16;
    }
    return table + strings;
}

// The font in a WOFF (1.0) file as a plain OpenType one whose name table says
// `family` and `style`; empty when the file is not WOFF or is cut short.
QByteArray renamedWoff(const QByteArray &woff, const QString &family, const QString &style)
{
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(woff.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(woff.constData() + at); };
    if (woff.size() < 44 || !woff.startsWith("wOFF"))
        return {};
    const int count = u16(12);
    if (count == 0 || woff.size() < 44 + 20 * count)
        return {};
    int selector = 0;
    while ((2 << selector) <= count)
        ++selector;
    QByteArray head;
    put(head, u32(4), 4);
    put(head, count, 2);
    put(head, 16 << selector, 2);
    put(head, selector, 2);
    put(head, 16 * count - (16 << selector), 2);
    QByteArray tables;
    const qsizetype start = 12 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 44 + 20 * i;
        const quint32 tag = u32(entry), offset = u32(entry + 4), packed = u32(entry + 8);
        const quint32 length = u32(entry + 12);
        if (qsizetype(offset) + packed > woff.size())
            return {};
        QByteArray table = woff.mid(offset, packed);
        if (tag == 0x6E616D65) { // 'name'
            table = nameTable(family, style);
        } else if (packed < length) {
            QByteArray zlib;
            put(zlib, length, 4);
            table = qUncompress(zlib + table);
        }
        if (tag != 0x6E616D65 && quint32(table.size()) != length)
            return {};
        put(head, tag, 4);
        put(head, u32(entry + 16), 4);
        put(head, quint32(start + tables.size()), 4);
        put(head, quint32(table.size()), 4);
        tables += table;
        tables.append((4 - tables.size() % 4) % 4, '\0');
    }
    return head + tables;
}

// Public Sans comes as two files per weight, the Latin letters in one and
// the extended ones (₹ among them) in the other, and both name the same
// family and style. The font database keeps one file per family and style,
// not necessarily the last one loaded; where it kept the extended one, letters
// fell back to another sans and digits to the next family, the emoji font's
// keycaps. So the extended files go in under a family of their own, listed
// after the Latin one (from their WOFF form, whose tables are only zlib'd).
QString loadExtended(const QString &path, const QString &family, const QString &style)
{
    QFile file(path);
    const QByteArray font
        = file.open(QIODevice::ReadOnly) ? renamedWoff(file.readAll(), family, style) : QByteArray();
    if (font.isEmpty() || QFontDatabase::addApplicationFontFromData(font) < 0) {
        qCWarning(lcKit) << "Could not load the font" << path;
        return {};
    }
    return family;
}

KitFonts load()
{
    const QDir modules(QStringLiteral(QV_NPM_MODULES_DIR));
    const QString files = QStringLiteral("@fontsource/public-sans/files/public-sans-%1-%2-normal.%3");
    KitFonts fonts;
    const std::pair<int, const char *> weights[]
        = {{400, "Regular"}, {500, "Medium"}, {600, "SemiBold"}, {700, "Bold"}, {800, "ExtraBold"}};
    for (const auto &[weight, style] : weights) {
        const QString family
            = loadFamily(modules.filePath(files.arg(QLatin1String("latin")).arg(weight).arg(u"woff2")));
        if (!family.isEmpty())
            fonts.text = family;
        const QString extended
            = loadExtended(modules.filePath(files.arg(QLatin1String("latin-ext")).arg(weight).arg(u"woff")),
                QStringLiteral("Public Sans Latin Ext"), QLatin1String(style));
        if (!extended.isEmpty())
            fonts.textExtended = extended;
    }
    if (fonts.text.isEmpty())
        fonts.text = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString emoji = QStringLiteral("Noto Color Emoji");
    if (QFontDatabase::families().contains(emoji))
        fonts.emoji = emoji;
    return fonts;
}

QString loadIcons(const char *file)
{
    const QDir modules(QStringLiteral(QV_NPM_MODULES_DIR));
    return loadFamily(modules.filePath(QLatin1String("material-icons/iconfont/") + QLatin1String(file)));
}

} // namespace

QStringList KitFonts::textFamilies() const
{
    QStringList families{text};
    if (!textExtended.isEmpty())
        families += textExtended;
    if (!emoji.isEmpty())
        families += emoji;
    return families;
}

const KitFonts &kitFonts()
{
    static const KitFonts fonts = load();
    return fonts;
}

QString iconFamily(IconStyle style)
{
    switch (style) {
    case IconStyle::Outlined: {
        static const QString family = loadIcons("material-icons-outlined.woff2");
        return family;
    }
    case IconStyle::Rounded: {
        static const QString family = loadIcons("material-icons-round.woff2");
        return family;
    }
    case IconStyle::Filled:
        break;
    }
    static const QString family = loadIcons("material-icons.woff2");
    return family;
}

void installStyle()
{
    // Material 2 takes its roles from these; our own controls draw the rest
    // from the tokens.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Light");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#6A5ACD");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_PRIMARY", "#6A5ACD");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_FOREGROUND", "#26233F");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_BACKGROUND", "#F7F6FA");
}

void installFonts()
{
    const KitFonts &fonts = kitFonts();
    QFont font;
    font.setFamilies(fonts.textFamilies());
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);
}

void installTheme()
{
    installStyle();
    installFonts();
}

} // namespace qv
