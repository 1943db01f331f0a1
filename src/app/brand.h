#pragma once

#include <QString>
#include <QUrl>

namespace qv {

// What the app is called and which pictures and pages belong to it. One
// constant instance (`Brand::builtIn`).
struct Brand
{
    QString displayName;
    QString extraText2;
    QString extraText3;
    QString logoAsset;
    // Whether the sign-in screen offers signing up; this brand never does.
    bool signUpAllowed = false;
    QString termsUrl;
    QString privacyUrl;
    QString extraText8;
    QString markAsset;
    bool extraFlag10 = true;
    QString extraText11;

    // The part of the name before " - ", for the narrow desktop sidebar.
    QString shortName() const;
    // The mark picture as QML loads it; empty when the brand has none or the
    // app does not ship it (views keep its room or show the initial).
    QUrl markUrl() const;

    static const Brand &builtIn();
};

} // namespace qv
