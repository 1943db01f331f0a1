/*
 * Turns the student's account and receipts, two separate queries, into ready-made strings and rows
 * for the view. A change in either query or in the language runs rebuild(), which recomputes every
 * shown value and then emits changed() once. Loading, error and value states follow the account
 * query alone; the receipts only decide which payments carry a button. Opening a receipt looks the
 * link up again by entry id, turns its path into an address and waits for the opener.
 */
#include "features/store/fees_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/fees_rules.h"
#include "l10n/language_notifier.h"
#include "links/desktop_link_opener.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/kit_format.h"
#include "ui/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace qv {

FeesController::FeesController(QObject *parent) : QueryState(parent)
{
    // The texts are stored already translated, so a language switch has to build them again.
    followLanguage(this, &FeesController::rebuild);
}

FeesController::~FeesController() = default;

void FeesController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        connect(&m_deps.data->myAccount(), &Query::changed, this, &FeesController::rebuild);
        connect(&m_deps.data->myReceipts(), &Query::changed, this, &FeesController::rebuild);
        // The receipts are asked for with the account, not when a button
        // would first need them.
        m_deps.data->myReceipts();
    }
    // Runs even without data, so the properties hold the texts of a default account rather than
    // nothing.
    rebuild();
}

FeesController::Dependencies FeesController::dependenciesFrom(StudentApp &app)
{
    // The callbacks keep this pointer and read the config at each call, so the scope has to
    // outlive the controller.
    AppScope *scope = &app.scope();
    return {
        .data = &app.services().data(),
        .fileAddress = [scope](const QString &path) { return scope->config().fileAddress(path); },
        .openLink = backendFileOpener(scope->linkOpener()),
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

bool FeesController::loading() const
{
    // Before use() has supplied the data this counts as loading, not as an error or an empty
    // account.
    return !m_deps.data || m_deps.data->myAccount().loading();
}

bool FeesController::hasValue() const
{
    return m_deps.data && m_deps.data->myAccount().hasValue();
}

bool FeesController::empty() const
{
    // m_empty is also true for the default account used before anything has arrived, so it counts
    // only together with a value.
    return hasValue() && m_empty;
}

ErrorInfo FeesController::error() const
{
    if (!m_deps.data || !m_deps.data->myAccount().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myAccount().error());
}

void FeesController::refresh()
{
    if (!m_deps.data)
        return;
    m_deps.data->myAccount().refresh();
    m_deps.data->myReceipts().refresh();
}

QMap<QString, ReceiptLink> FeesController::receipts() const
{
    // A failure reads as no receipts: the payments still show.
    if (!m_deps.data || !m_deps.data->myReceipts().value())
        return {};
    return *m_deps.data->myReceipts().value();
}

void FeesController::openReceipt(const QString &entryId)
{
    openReceiptNow(entryId);
}

// The id is taken by value: the coroutine can still be suspended after the caller's string is
// gone.
QCoro::Task<> FeesController::openReceiptNow(QString entryId)
{
    GuardedRun run(this);
    // The map is held in a local because receipts() returns a copy, and the iterator below points
    // into it.
    const QMap<QString, ReceiptLink> links = receipts();
    const auto link = links.constFind(entryId);
    std::optional<QUrl> address;
    // An unknown entry id or a path without an address leaves `address` empty; the opener is then
    // skipped and the message below is shown.
    if (link != links.cend() && m_deps.fileAddress)
        address = m_deps.fileAddress(link->pdfUrl);
    bool opened = false;
    if (address && m_deps.openLink)
        opened = co_await m_deps.openLink(*address);
    // The controller may have been destroyed during the wait, so alive() is tested before m_deps
    // is touched.
    if (!run.alive() || opened || !m_deps.showMessage)
        co_return;
    m_deps.showMessage(textIn(currentLanguage(), "qv::Fees",
        QT_TRANSLATE_NOOP("qv::Fees", "Couldn't open the receipt. Try again later.")));
}

void FeesController::rebuild()
{
    const Language language = currentLanguage();
    StudentAccount account;
    // While there is no value the default account stays in place, so the rules below need no null
    // checks.
    if (m_deps.data && m_deps.data->myAccount().value())
        account = *m_deps.data->myAccount().value();
    m_empty = account.entries.isEmpty() && account.instalments.isEmpty();

    m_balanceOverline = feesBalanceOverline(account, language);
    m_balanceAmount = feesBalanceAmount(account);
    const FeesBalancePill pill = feesBalancePill(account, language);
    m_pillKind = pill.kind == FeesBalancePill::Kind::Overdue ? u"overdue"_s
        : pill.kind == FeesBalancePill::Kind::Next           ? u"next"_s
                                                             : u"none"_s;
    m_pillText = pill.text;
    m_paidShare = feesPaidShare(account);
    m_paidLine = feesPaidLine(account, language);
    m_paidPercent = QString::number(feesPaidPercent(account)) + u'%';

    m_instalments.clear();
    for (const Instalment &instalment : account.instalments) {
        const FeesStatusLook look = feesStatusLook(instalment.status, language);
        m_instalments.append({.title = feesInstalmentTitle(instalment),
            .due = feesInstalmentDue(instalment, language),
            .amount = formatRupees(instalment.amount),
            .statusLabel = look.label,
            .color = QColor::fromRgba(look.color),
            .icon = look.icon});
    }

    // Fetched once before the loop, since each call copies the map; each payment then only asks
    // whether its id is a key.
    const QMap<QString, ReceiptLink> links = receipts();
    m_payments.clear();
    for (const LedgerEntry &entry : feesPayments(account)) {
        m_payments.append({.entryId = entry.id,
            .title = feesPaymentTitle(entry, language),
            .details = feesPaymentDetails(entry, language),
            .amount = formatRupees(entry.amount),
            .hasReceipt = links.contains(entry.id)});
    }
    Q_EMIT changed();
}

} // namespace qv
