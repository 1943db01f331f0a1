#include "kit_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickStyle>
#include <QtEndian>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcKit, "qv.ui")

namespace qv {

namespace {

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

// The font in a WOFF (1.0) file as a plain OpenType one, with a name table
// that says `rename`'s family and style when one is given; empty when the
// file is not WOFF or is cut short.
QByteArray openTypeFromWoff(
    const QByteArray &woff, const std::optional<std::pair<QString, QString>> &rename = std::nullopt)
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
    // The whole font is kept as long as the program runs: no room to spare.
    tables.reserve(u32(16)); // totalSfntSize
    const qsizetype start = 12 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 44 + 20 * i;
        const quint32 tag = u32(entry), offset = u32(entry + 4), packed = u32(entry + 8);
        const quint32 length = u32(entry + 12);
        if (qsizetype(offset) + packed > woff.size())
            return {};
        QByteArray table = woff.mid(offset, packed);
        const bool renamed = rename && tag == 0x6E616D65; // 'name'
        if (renamed) {
            table = nameTable(rename->first, rename->second);
        } else if (packed < length) {
            QByteArray zlib;
            put(zlib, length, 4);
            table = qUncompress(zlib + table);
        }
        if (!renamed && quint32(table.size()) != length)
            return {};
        put(head, tag, 4);
        put(head, u32(entry + 16), 4);
        put(head, quint32(start + tables.size()), 4);
        put(head, quint32(table.size()), 4);
        tables += table;
        tables.append((4 - tables.size() % 4) % 4, '\0');
    }
    QByteArray font;
    font.reserve(head.size() + tables.size());
    font += head;
    font += tables;
    return font;
}

// Registers the font of the WOFF file at `path` (renamed to `rename`'s family
// and style when given) and gives its family; empty, and logged, when it
// cannot. The WOFF (1.0) files, rather than the smaller WOFF2 ones, because
// their tables are only zlib'd: inflated once here, the font is plain data
// that FreeType reads as it is, where a WOFF2 font is Brotli-decompressed
// again for every face made of it, on the GUI and on the render thread
// (about a tenth of a second of processor time at start).
QString loadWoff(const QString &path, const std::optional<std::pair<QString, QString>> &rename = std::nullopt)
{
    QFile file(path);
    const QByteArray font
        = file.open(QIODevice::ReadOnly) ? openTypeFromWoff(file.readAll(), rename) : QByteArray();
    const int id = font.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(font);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcKit) << "Could not load the font" << path;
        return {};
    }
    return families.first();
}

// Public Sans comes as two files per weight, the Latin letters in one and
// the extended ones (₹ among them) in the other, and both name the same
// family and style. The font database keeps one file per family and style,
// not necessarily the last one loaded; where it kept the extended one, letters
// fell back to another sans and digits to the next family, the emoji font's
// keycaps. So the extended files go in under a family of their own, listed
// after the Latin one. The Latin files in WOFF form name each weight as a
// family of its own ("Public Sans SemiBold", style "Regular"); they go in as
// the WOFF2 ones named them, one family with the weight as its style.
KitFonts load()
{
    const QDir modules(QStringLiteral(QV_NPM_MODULES_DIR));
    const QString files = QStringLiteral("@fontsource/public-sans/files/public-sans-%1-%2-normal.woff");
    KitFonts fonts;
    const std::pair<int, const char *> weights[]
        = {{400, "Regular"}, {500, "Medium"}, {600, "SemiBold"}, {700, "Bold"}, {800, "ExtraBold"}};
    for (const auto &[weight, style] : weights) {
        const QString family = loadWoff(modules.filePath(files.arg(QLatin1String("latin")).arg(weight)),
            std::pair(QStringLiteral("Public Sans Thin"), QString::fromLatin1(style)));
        if (!family.isEmpty())
            fonts.text = family;
        const QString extended = loadWoff(modules.filePath(files.arg(QLatin1String("latin-ext")).arg(weight)),
            std::pair(QStringLiteral("Public Sans Latin Ext"), QString::fromLatin1(style)));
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
    return loadWoff(modules.filePath(QLatin1String("material-icons/iconfont/") + QLatin1String(file)));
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
        static const QString family = loadIcons("material-icons-outlined.woff");
        return family;
    }
    case IconStyle::Rounded: {
        static const QString family = loadIcons("material-icons-round.woff");
        return family;
    }
    case IconStyle::Filled:
        break;
    }
    static const QString family = loadIcons("material-icons.woff");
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
