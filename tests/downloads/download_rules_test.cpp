// The download button of a lesson and the actions a download offers, for
// each state of its record.
#include "downloads/download_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Of 100 segments, the count done is also the percentage, so 41 done reads as "Downloading 41%".
// The error defaults to none, which is what tells a plain pause from one waiting for the internet:
// both rows below have the status Paused and differ in the error alone.
DownloadRecord recordIn(DownloadStatus status, qint64 done, std::optional<QString> error = {})
{
    DownloadRecord record;
    record.materialId = u"m1"_s;
    record.segmentCount = 100;
    return record.with(done, status).withStatus(status, std::move(error));
}

TEST(DownloadButton, ItsIconLabelLookAndActionsFollowTheRecord)
{
    // An empty record stands for a lesson that was never downloaded.
    struct Case
    {
        std::optional<DownloadRecord> record;
        const char *icon;
        const char *label;
        bool active;
        QStringList actions;
    };
    const Case cases[] = {
        {std::nullopt, "download", "Download", false, {}},
        {recordIn(DownloadStatus::Downloading, 41), "downloading", "Downloading 41%", false,
            {u"pause"_s, u"delete"_s}},
        {recordIn(DownloadStatus::Paused, 41, DownloadRecord::offline), "pause_circle",
            "Waiting for the internet", false, {u"resume"_s, u"delete"_s}},
        {recordIn(DownloadStatus::Paused, 41), "pause_circle", "Paused", false, {u"resume"_s, u"delete"_s}},
        {recordIn(DownloadStatus::Failed, 41, u"Disk full"_s), "error_outline", "Download failed", false,
            {u"retry"_s, u"delete"_s}},
        {recordIn(DownloadStatus::Ready, 100), "download_done", "Downloaded", true,
            {u"watch"_s, u"delete"_s}},
        // A record that cannot be read can only go.
        {DownloadRecord::damagedOne(u"m1"_s), "error_outline", "This download is damaged", false,
            {u"delete"_s}},
    };
    for (const Case &c : cases) {
        // The expected label is printed on a mismatch to tell which row failed.
        EXPECT_EQ(downloadButtonIcon(c.record), QString::fromLatin1(c.icon)) << c.label;
        EXPECT_EQ(downloadButtonLabel(c.record, Language::English), QString::fromUtf8(c.label));
        EXPECT_EQ(downloadButtonActive(c.record), c.active) << c.label;
        // The actions are asked of a record, not of an optional, so the row without one leaves its
        // list unchecked.
        if (c.record) {
            EXPECT_EQ(offeredDownloadActions(*c.record), c.actions) << c.label;
        }
    }
}

TEST(DownloadButton, HindiLabelsAndTheOfflinePlayersRoute)
{
    // The Hindi texts go in before the first label is looked up.
    qvtest::installHindiTexts();
    EXPECT_EQ(downloadButtonLabel(std::nullopt, Language::Hindi), u"डाउनलोड"_s);
    EXPECT_EQ(
        downloadButtonLabel(recordIn(DownloadStatus::Ready, 100), Language::Hindi), u"डाउनलोड हो गया"_s);
    EXPECT_EQ(
        downloadButtonLabel(recordIn(DownloadStatus::Downloading, 7), Language::Hindi), u"डाउनलोड 7%"_s);

    EXPECT_EQ(offlinePlayerPath(u"mat-1"_s), u"/downloads/mat-1"_s);
    // The id has to stay one step of the path: its slash becomes %2F and its space %20, so "x/1 2"
    // cannot be taken for a deeper route.
    EXPECT_EQ(offlinePlayerPath(u"x/1 2"_s), u"/downloads/x%2F1%202"_s);
}

} // namespace
