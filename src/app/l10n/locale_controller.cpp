/*
 * Holds the chosen language in memory and derives the shown one from it on each read, so no second
 * copy can fall out of step. The store is read before construction by `load` and written by `set`.
 */
#include "l10n/locale_controller.h"

#include "l10n/l10n.h"
#include "session/store_keys.h"

#include <stdexcept>

namespace qv {

LocaleController::LocaleController(
    std::optional<QString> initialChoice, KeyValueStore *store, QStringList systemLanguages, QObject *parent)
    : QObject(parent), m_choice(std::move(initialChoice)), m_store(store),
      m_systemLanguages(std::move(systemLanguages))
{ }

QCoro::Task<std::optional<QString>> LocaleController::load(KeyValueStore &store)
{
    try {
        co_return co_await store.read(StoreKeys::locale());
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

QString LocaleController::localeName() const
{
    return shownLanguage(m_choice, m_systemLanguages);
}

QCoro::Task<> LocaleController::set(std::optional<QString> locale)
{
    // Choice and signal come before the store is touched, so listeners already read the new
    // language and a missing store or failed write cannot undo it.
    m_choice = locale ? std::optional<QString>(canonicalLanguage(*locale)) : std::nullopt;
    Q_EMIT changed();
    if (!m_store)
        throw std::logic_error("keyValueStoreProvider");
    co_await m_store->write(StoreKeys::locale(), m_choice);
}

} // namespace qv
