#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QObject>

namespace qv {

class DataProviders;

// myShortsProvider: the first page of the student's shorts (none on a
// backend without shorts), further pages on demand, and the local changes of
// one short. One for the run; the query it works on is asked again when the
// active coaching changes.
class MyShortsController : public QObject
{
    Q_OBJECT

public:
    // `data` must outlive the controller.
    MyShortsController(DataProviders &data, StudyApiSource api, QObject *parent = nullptr);

    QueryOf<std::optional<ShortsPage>> &state();
    // True while a further page is being fetched.
    bool busy() const { return m_busy; }

    // Fetches the page after the held items and appends what it adds. Does
    // nothing without a value, with every short held, or while a page is
    // already on its way. Never throws: a failure is dropped, so the next
    // call tries again.
    QCoro::Task<> loadMore();
    // Puts a short changed on its page in place of the held one.
    void changed(const MyShort &shortVideo);

Q_SIGNALS:
    void busyChanged();

private:
    void setBusy(bool busy);

    DataProviders *m_data;
    StudyApiSource m_api;
    bool m_busy = false;
};

} // namespace qv
