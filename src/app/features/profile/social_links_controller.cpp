/*
 * Feeds the row of social link buttons from the social links query and opens the tapped one. The
 * query's change signal is passed on as this object's own, after which QML reads the rows again.
 * Rows and taps both go through the same held list, so a row's position is also the index used for
 * opening.
 */
#include "features/profile/social_links_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/profile/social_icon_font.h"
#include "features/profile/social_links_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "ui/kit_helpers.h"
#include "ui/kit_language.h"

#include <QPointer>

namespace qv {

SocialLinksController::SocialLinksController(QObject *parent) : QObject(parent)
{
    followLanguage(this, &SocialLinksController::changed);
}

SocialLinksController::~SocialLinksController() = default;

void SocialLinksController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->mySocialLinks(), &Query::changed, this, &SocialLinksController::changed);
    // QML may have read the rows before the dependencies came, so it is told to read them again.
    Q_EMIT changed();
}

SocialLinksController::Dependencies SocialLinksController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(),
        .openLink = app.scope().linkOpener(),
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); }};
}

QList<SocialLink> SocialLinksController::held() const
{
    // A reload that failed shows nothing rather than the old row.
    if (!m_deps.data || m_deps.data->mySocialLinks().failed())
        return {};
    return m_deps.data->mySocialLinks().value().value_or(QList<SocialLink>());
}

QList<SocialLinkRow> SocialLinksController::links() const
{
    // Keep one row per link in the held order, since openNow looks the link up by the row's index;
    // skipping or sorting here would open the wrong one.
    QList<SocialLinkRow> rows;
    for (const SocialLink &link : held()) {
        const profile::SocialStyle style = profile::socialStyle(link.kind);
        const char32_t glyph[] = {style.glyph};
        rows.append({.name = profile::socialName(link),
            .colour = QColor::fromRgba(style.colour),
            .glyph = QString::fromUcs4(glyph, 1),
            .brands = style.brands,
            .picture = profile::socialPicture(link)});
    }
    return rows;
}

QString SocialLinksController::brandsFamily() const
{
    return socialIconFamily(SocialIconSet::Brands);
}

QString SocialLinksController::solidFamily() const
{
    return socialIconFamily(SocialIconSet::Solid);
}

void SocialLinksController::open(int index)
{
    // The returned task is dropped: the coroutine runs on by itself, and QML gets no result.
    openNow(index);
}

QCoro::Task<> SocialLinksController::openNow(int index)
{
    const QList<SocialLink> links = held();
    // The list may have shrunk since the row was drawn; with three links only 0 to 2 pass.
    if (index < 0 || index >= links.size() || !m_deps.openLink)
        co_return;
    const QUrl address(links.at(index).url, QUrl::TolerantMode);
    if (!address.isValid() || address.isEmpty())
        co_return;
    // This object can be destroyed while the link is opening, so what is needed after the wait is
    // taken now: a guarded pointer, and a copy of the message function instead of a read through
    // m_deps.
    const QPointer<SocialLinksController> self = this;
    const auto showMessage = m_deps.showMessage;
    bool opened = false;
    try {
        QCoro::Task<bool> opening = m_deps.openLink(address);
        opened = co_await std::move(opening);
    } catch (...) {
        // An exception counts as not opened, so it leads to the same message as a plain false.
        opened = false;
    }
    if (!opened && self && showMessage) {
        static constexpr SourceText failed
            = QT_TRANSLATE_NOOP3("qv::SocialLinks", "Could not open the link.", "a social link did not open");
        showMessage(textIn(currentLanguage(), "qv::SocialLinks", failed));
    }
}

} // namespace qv
