/*
 * Keeps the brand's values in one constant made on first use, and derives from them a short name
 * and the mark's address for QML.
 */
#include "brand.h"

#include <QFile>

#ifndef QV_MAKER_SITE
#error "QV_MAKER_SITE must be set by the build"
#endif

namespace qv {

QString Brand::shortName() const
{
    // Cuts at the first separator: "A - B - C" gives "A", while "A-B" stays whole.
    const qsizetype dash = displayName.indexOf(QLatin1String(" - "));
    return dash < 0 ? displayName : displayName.left(dash);
}

QUrl Brand::markUrl() const
{
    // QFile needs ":/assets/x.png" where QML needs "qrc:/assets/x.png", so the scheme is added
    // only after the check.
    const QString resource = QStringLiteral(":/") + markAsset;
    if (markAsset.isEmpty() || !QFile::exists(resource))
        return {};
    return QUrl(QStringLiteral("qrc") + resource);
}

const Brand &Brand::builtIn()
{
    static const Brand brand{
        .displayName = QStringLiteral("Lumenpad - Quorvel"),
        .extraText2 = {},
        .extraText3 = {},
        .logoAsset = QStringLiteral("assets/brand/logo.png"),
        .signUpAllowed = false,
        .termsUrl = QStringLiteral(QV_MAKER_SITE "/terms"),
        .privacyUrl = QStringLiteral(QV_MAKER_SITE "/privacy"),
        .extraText8 = {},
        .markAsset = QStringLiteral("assets/brand/mark.png"),
        .extraFlag10 = true,
        .extraText11 = {},
    };
    return brand;
}

} // namespace qv
