#pragma once

#include <QAbstractListModel>
#include <QMetaObject>
#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>
#include <concepts>

namespace qv {

// A list of records for QML views: each row is one record (a Q_GADGET), each
// of the record's properties a role of that name, so a delegate reads
// `required property string name`. Replaced whole when its query answers.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller fills it with its records")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Rows of records of `type` (a Q_GADGET's static meta-object), none yet.
    explicit RecordListModel(const QMetaObject &type, QObject *parent = nullptr);

    // Shows `records` in place of the rows before; records equal to those
    // shown (as a whole where `Record` compares, else every property) change
    // nothing. `Record` is the type the model was made for.
    template<typename Record>
    void setRecords(const QList<Record> &records)
    {
        Q_ASSERT(&Record::staticMetaObject == m_type);
        QVariantList rows;
        rows.reserve(records.size());
        for (const Record &record : records)
            rows.append(QVariant::fromValue(record));
        bool same = false;
        if constexpr (std::equality_comparable<Record>) {
            same = records.size() == m_rows.size()
                && std::equal(records.cbegin(), records.cend(), m_rows.cbegin(),
                    [](const Record &record, const QVariant &row) { return record == row.value<Record>(); });
        } else {
            same = sameProperties(rows);
        }
        // A reset would have a view build every row again, for the same rows
        // (a source that started loading, or an answer that changed nothing
        // shown here).
        if (!same)
            setRows(std::move(rows));
    }

    int count() const { return int(m_rows.size()); }
    // The record of one row as QML sees a gadget; undefined out of range.
    Q_INVOKABLE QVariant get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void setRows(QVariantList rows);
    // Whether `rows` hold the records the model has, property by property.
    bool sameProperties(const QVariantList &rows) const;

    const QMetaObject *m_type;
    QVariantList m_rows;
};

} // namespace qv
