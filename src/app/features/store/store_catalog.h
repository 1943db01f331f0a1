#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QHash>
#include <QObject>

namespace qv {

// The coachings' stores, one per coaching code, read without the student's
// token so that a visitor can browse. Each is asked on first use and kept
// for the run, whoever signs in or out meanwhile; only `refresh` of its
// query asks again.
class StoreCatalog : public QObject
{
    Q_OBJECT

public:
    // `api` gives the facade without a token.
    explicit StoreCatalog(StudyApiSource api, QObject *parent = nullptr);

    QueryOf<Store> &store(const QString &code);

private:
    StudyApiSource m_api;
    QHash<QString, QueryOf<Store> *> m_stores;
};

} // namespace qv
