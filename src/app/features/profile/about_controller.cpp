/*
 * Feeds the about page from one bundle of dependencies: `dependenciesFrom` gathers them from the
 * running app, then `use` stores them, reads the year and passes session changes on through
 * `changed`. The getters read that bundle on each call, so until `use` has run they give its
 * defaults. `open` hands an address to the link opener in a coroutine, with a message as the
 * fallback.
 */
#include "features/profile/about_controller.h"

#include "app.h"
#include "features/profile/app_version.h"
#include "features/profile/profile_tab_rules.h"
#include "providers.h"
#include "session/session_controller.h"
#include "ui/kit_helpers.h"

#include <QFile>
#include <QPointer>

namespace qv {

AboutController::AboutController(QObject *parent) : QObject(parent) { }

// The bundle is stored first, because the year and the connection are both read from it. The year
// is taken once and is 0 without a clock.
void AboutController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_year = m_deps.clock ? m_deps.clock().date().year() : 0;
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &AboutController::changed);
    // Comes last, so that bindings re-read the page with the bundle and the year both in place.
    Q_EMIT changed();
}

AboutController::Dependencies AboutController::dependenciesFrom(StudentApp &app)
{
    Dependencies deps;
    deps.sessions = &app.scope().sessions();
    deps.brand = app.scope().brand();
    deps.versionLabel = AppVersion::current().label();
    deps.openLink = app.scope().linkOpener();
    deps.showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); };
    return deps;
}

QUrl AboutController::logo() const
{
    // The same asset needs two spellings: QFile looks for ":/a.png", while QML loads "qrc:/a.png".
    // An empty name is ruled out below, as ":/" alone would name the resource root.
    const QString resource = QStringLiteral(":/") + m_deps.brand.logoAsset;
    if (m_deps.brand.logoAsset.isEmpty() || !QFile::exists(resource))
        return {};
    return QUrl(QStringLiteral("qrc") + resource);
}

QString AboutController::coachingLabel() const
{
    if (!m_deps.sessions)
        return {};
    const std::optional<SignIn> active = m_deps.sessions->active();
    return active ? active->coachingLabel() : QString();
}

QString AboutController::madeBy(const QString &language)
{
    return profile::madeByText(languageNamed(language));
}

QVariantList AboutController::licences() const
{
    // What the program and its installation carry: the libraries it links,
    // the media plug-ins it plays through, and the fonts and icons it draws.
    static const AboutLicence shipped[] = {
        {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0")},
        {QStringLiteral("QCoro"), QStringLiteral("MIT")},
        {QStringLiteral("QtKeychain"), QStringLiteral("BSD-3-Clause")},
        {QStringLiteral("GStreamer"), QStringLiteral("LGPL-2.1-or-later")},
        {QStringLiteral("libnice"), QStringLiteral("LGPL-2.1 / MPL-1.1")},
        {QStringLiteral("FFmpeg (libav)"), QStringLiteral("LGPL-2.1-or-later")},
        {QStringLiteral("Opus"), QStringLiteral("BSD-3-Clause")},
        {QStringLiteral("PDFium"), QStringLiteral("BSD-3-Clause")},
        {QStringLiteral("ICU"), QStringLiteral("Unicode-3.0")},
        {QStringLiteral("OpenSSL"), QStringLiteral("Apache-2.0")},
        {QStringLiteral("zlib"), QStringLiteral("Zlib")},
        {QStringLiteral("Public Sans"), QStringLiteral("OFL-1.1")},
        {QStringLiteral("Noto Sans"), QStringLiteral("OFL-1.1")},
        {QStringLiteral("Material Icons"), QStringLiteral("Apache-2.0")},
        {QStringLiteral("Font Awesome Free"), QStringLiteral("CC-BY-4.0 (icons), OFL-1.1 (fonts)")},
    };
    QVariantList rows;
    for (const AboutLicence &licence : shipped)
        rows.append(QVariant::fromValue(licence));
    return rows;
}

void AboutController::open(const QString &address)
{
    openNow(address);
}

QCoro::Task<> AboutController::openNow(QString address)
{
    // Everything needed after the wait is copied now: the page may be destroyed while the opener
    // runs, and then no member may be touched.
    const QPointer<AboutController> self = this;
    const LinkOpener opener = m_deps.openLink;
    const auto showMessage = m_deps.showMessage;
    bool opened = false;
    try {
        if (opener)
            opened = co_await opener(QUrl(address));
    } catch (const std::exception &) {
        // An opener that throws counts as one that opened nothing, so the address is still shown.
        opened = false;
    }
    if (!opened && self && showMessage)
        showMessage(address);
}

} // namespace qv
