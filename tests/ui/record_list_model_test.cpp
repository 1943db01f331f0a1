#include "api/live_models.h"
#include "ui/record_list_model.h"
#include "usage/study_log.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

RecentItem recentRecord(const QString &id, const QString &title, const QDateTime &at)
{
    RecentItem item;
    item.id = id;
    item.title = title;
    item.at = at;
    return item;
}

MyLiveClass liveClassRecord(const QString &id, const QString &stage)
{
    MyLiveClass live;
    live.materialId = id;
    live.title = u"Class "_s + id;
    live.stage = stage;
    return live;
}

// A view builds every row again on a reset: the same records again keep the
// model as it is, and any change, even one QML cannot see, still resets it
// where the record type compares as a whole.
TEST(RecordListModel, TheSameRecordsAgainChangeNothing)
{
    const QDateTime monday(QDate(2030, 1, 7), QTime(9, 0));
    RecordListModel recent(RecentItem::staticMetaObject);
    QSignalSpy resets(&recent, &QAbstractItemModel::modelReset);
    struct Step
    {
        QList<RecentItem> records;
        int resets;
    };
    const Step steps[] = {
        {{recentRecord(u"a"_s, u"Vectors"_s, monday), recentRecord(u"b"_s, u"Forces"_s, monday)}, 1},
        {{recentRecord(u"a"_s, u"Vectors"_s, monday), recentRecord(u"b"_s, u"Forces"_s, monday)}, 1},
        {{recentRecord(u"a"_s, u"Vectors"_s, monday), recentRecord(u"b"_s, u"Work"_s, monday)}, 2},
        // Only the time it was opened, which is no role, differs.
        {{recentRecord(u"a"_s, u"Vectors"_s, monday), recentRecord(u"b"_s, u"Work"_s, monday.addDays(1))}, 3},
        {{recentRecord(u"a"_s, u"Vectors"_s, monday)}, 4},
    };
    for (const Step &step : steps) {
        recent.setRecords(step.records);
        EXPECT_EQ(resets.count(), step.resets);
        EXPECT_EQ(recent.count(), step.records.size());
    }

    // A record type without == is compared role by role.
    RecordListModel live(MyLiveClass::staticMetaObject);
    QSignalSpy liveResets(&live, &QAbstractItemModel::modelReset);
    live.setRecords(QList<MyLiveClass>{liveClassRecord(u"1"_s, u"LIVE"_s)});
    live.setRecords(QList<MyLiveClass>{liveClassRecord(u"1"_s, u"LIVE"_s)});
    EXPECT_EQ(liveResets.count(), 1);
    live.setRecords(QList<MyLiveClass>{liveClassRecord(u"1"_s, u"ENDED"_s)});
    EXPECT_EQ(liveResets.count(), 2);
    EXPECT_EQ(live.data(live.index(0), Qt::UserRole + 2).toString(), u"ENDED"_s);
}

} // namespace
