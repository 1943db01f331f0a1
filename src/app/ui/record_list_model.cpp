/*
 * Serves a list of gadget records to a view by looking up their properties in one meta-object at
 * run time. A role is Qt::UserRole plus the property's index, so roleNames() and data() must keep
 * to the same arithmetic. Rows must hold the type the model was built with, since reads go
 * straight to the variant's raw bytes.
 */
#include "record_list_model.h"

#include <QMetaProperty>

namespace qv {

RecordListModel::RecordListModel(const QMetaObject &type, QObject *parent)
    : QAbstractListModel(parent), m_type(&type)
{ }

void RecordListModel::setRows(QVariantList rows)
{
    // Taken before the swap, so that countChanged goes out only when the size differs, and only
    // once the reset is complete.
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

bool RecordListModel::sameProperties(const QVariantList &rows) const
{
    if (rows.size() != m_rows.size())
        return false;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (int index = 0; index < m_type->propertyCount(); ++index) {
            const QMetaProperty property = m_type->property(index);
            // QVariant tells values it cannot compare apart: they count as
            // changed.
            if (property.readOnGadget(m_rows.at(row).constData())
                != property.readOnGadget(rows.at(row).constData()))
                return false;
        }
    }
    return true;
}

QVariant RecordListModel::get(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row) : QVariant();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // With three properties, UserRole + 2 reads the last one; UserRole + 3 is too high and
    // Qt::DisplayRole comes out negative, so both give an invalid variant.
    const int property = role - Qt::UserRole;
    if (property < 0 || property >= m_type->propertyCount())
        return {};
    return m_type->property(property).readOnGadget(m_rows.at(index.row()).constData());
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_type->propertyCount(); ++i)
        roles.insert(Qt::UserRole + i, m_type->property(i).name());
    return roles;
}

} // namespace qv
