/*
 * Makes one query per coaching code when the code is first asked for, then hands out that same
 * query on later calls.
 */
#include "features/store/store_catalog.h"

namespace qv {

namespace {

QCoro::Task<Store> catalogAsk(std::shared_ptr<StudyApi> api, QString code)
{
    QCoro::Task<Store> pending = api->store(code);
    co_return co_await std::move(pending);
}

} // namespace

StoreCatalog::StoreCatalog(StudyApiSource api, QObject *parent) : QObject(parent), m_api(std::move(api)) { }

QueryOf<Store> &StoreCatalog::store(const QString &code)
{
    if (QueryOf<Store> *held = m_stores.value(code))
        return *held;
    // The catalog is the parent, so the query lives as long as the catalog does.
    auto *query = new QueryOf<Store>([this, code] { return catalogAsk(m_api(), code); }, this);
    m_stores.insert(code, query);
    return *query;
}

} // namespace qv
