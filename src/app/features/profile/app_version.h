#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

struct AppIdentity;

// This build's version as the student sees it: the version and the build
// number (empty when the build has none).
struct AppVersion
{
    Q_GADGET
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString buildNumber MEMBER buildNumber CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    QString version;
    QString buildNumber;

    // "1.2.0 (57)", or the version alone without a build number.
    QString label() const;

    // From the app's identity: a build number below 1 counts as none.
    static AppVersion of(const AppIdentity &identity);
    // This build's (the constants the device record reports too).
    static AppVersion current();

    friend bool operator==(const AppVersion &, const AppVersion &) = default;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::AppVersion)
