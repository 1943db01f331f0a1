#pragma once

#include "session/countries.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qv {

// The rows of the country picker: `searchCountries` of `query`, the row of
// `currentIso` marked as selected.
class CountryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString currentIso READ currentIso WRITE setCurrentIso NOTIFY currentIsoChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { IsoRole = Qt::UserRole + 1, NameRole, DialRole, SelectedRole };

    explicit CountryListModel(QObject *parent = nullptr);

    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QString &currentIso() const { return m_currentIso; }
    void setCurrentIso(const QString &iso);

    // The row of a country shown now; -1 when it is not shown.
    Q_INVOKABLE int rowOf(const QString &iso) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void queryChanged();
    void currentIsoChanged();
    void countChanged();

private:
    QString m_query;
    QString m_currentIso;
    QList<Country> m_rows;
};

} // namespace qv
