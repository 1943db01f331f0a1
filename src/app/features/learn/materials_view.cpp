/*
 * Follows the query for all materials: a change of it reaches update(), which has the subclass
 * rebuild its view and then emits changed(). The data comes from useData(), or from the app on
 * completion.
 */
#include "features/learn/materials_view.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/learn/learn_rules.h"

namespace qv {

MaterialsView::MaterialsView(QObject *parent) : QObject(parent) { }

MaterialsView::~MaterialsView() = default;

void MaterialsView::useData(DataProviders *data)
{
    m_data = data;
    connect(&data->allMaterials(), &Query::changed, this, &MaterialsView::update);
    update();
}

void MaterialsView::componentComplete()
{
    // Data given before completion is kept, so a test's own providers are not replaced by the
    // app's.
    if (!m_data)
        useData(&StudentApp::of(this).services().data());
}

bool MaterialsView::hasValue() const
{
    return m_data && m_data->allMaterials().hasValue();
}

ErrorInfo MaterialsView::error() const
{
    // A failure shows even over an earlier answer.
    return m_data && m_data->allMaterials().failed() ? ErrorInfo::from(m_data->allMaterials().error())
                                                     : ErrorInfo();
}

void MaterialsView::retry()
{
    if (m_data)
        learn::reloadAllMaterials(*m_data);
}

void MaterialsView::update()
{
    if (!m_data)
        return;
    // Without a value rebuild() is not called, so the subclass keeps its earlier lists; hasValue()
    // tells a screen whether they count.
    m_empty = hasValue() ? rebuild() : false;
    Q_EMIT changed();
}

} // namespace qv
