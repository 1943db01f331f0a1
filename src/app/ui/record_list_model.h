#pragma once

#include <QAbstractListModel>
#include <QMetaObject>
#include <QQmlEngine>
#include <QVariantList>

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

    // Shows `records` in place of the rows before. `Record` is the type the
    // model was made for.
    template<typename Record>
    void setRecords(const QList<Record> &records)
    {
        Q_ASSERT(&Record::staticMetaObject == m_type);
        QVariantList rows;
        rows.reserve(records.size());
        for (const Record &record : records)
            rows.append(QVariant::fromValue(record));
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

    const QMetaObject *m_type;
    QVariantList m_rows;
};

} // namespace qv
