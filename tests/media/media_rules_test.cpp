/*
 * Checks the plain rules of the media code without dialogs, files on disk or devices: how a saved
 * file's location becomes a name and folder to show, how photos are fitted and which go unchanged,
 * what counts as a PDF, and the failure texts. The location and size rules are tables run in a
 * loop, and the path or size streamed into each check names the failing row.
 */
#include "../ui/hindi_texts.h"
#include "media/media_errors.h"
#include "media/media_records.h"
#include "media/photo_ladder.h"
#include "media/saved_file.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Sets scheme and path apart, so that paths with colons and spaces can be written plainly. The
// rows about escapes give whole URLs instead.
QUrl fileAt(const QString &path)
{
    QUrl url;
    url.setScheme(u"file"_s);
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

TEST(SavedFileAt, NamesTheFileAndAReadableFolder)
{
    struct Case
    {
        QUrl location;
        SavedFile saved;
    };
    const QString fallback = u"cert.pdf"_s;
    // A last part that is a bare number or empty gives no name, so the fallback is used:
    // "msf:1234" becomes cert.pdf in Download. After "primary:" the whole folder path is kept, as
    // in Download/Certificates, while an ordinary path such as /Users/me/Documents/cert.pdf gives
    // its last folder. Where no readable folder is known, the folder is nullopt.
    const Case cases[] = {
        {fileAt(u"/document/primary:Download/cert.pdf"_s), {u"cert.pdf"_s, u"Download"_s}},
        {fileAt(u"/document/primary:Download/Certificates/cert.pdf"_s),
            {u"cert.pdf"_s, u"Download/Certificates"_s}},
        {fileAt(u"/document/raw:/storage/emulated/0/Download/cert.pdf"_s), {u"cert.pdf"_s, u"Download"_s}},
        {fileAt(u"/document/home:cert.pdf"_s), {u"cert.pdf"_s, u"Documents"_s}},
        {fileAt(u"/document/msf:1234"_s), {fallback, u"Download"_s}},
        {fileAt(u"/document/1234"_s), {fallback, u"Download"_s}},
        {fileAt(u"/document/msf:Download/receipt.pdf"_s), {u"receipt.pdf"_s, u"Download"_s}},
        {fileAt(u"/document/other:receipt.pdf"_s), {u"receipt.pdf"_s, std::nullopt}},
        {fileAt(u"/Users/me/Documents/cert.pdf"_s), {u"cert.pdf"_s, u"Documents"_s}},
        {fileAt(u"/private/var/File Provider Storage/cert.pdf"_s), {u"cert.pdf"_s, std::nullopt}},
        {fileAt(u""_s), {fallback, std::nullopt}},
        {fileAt(u"/home/me/Documents/"_s), {fallback, u"Documents"_s}},
        {fileAt(u"/document/primary:Download/"_s), {fallback, u"Download"_s}},
        {fileAt(u"/cert.pdf"_s), {u"cert.pdf"_s, std::nullopt}},
        // Escapes decode; escapes that are not UTF-8 stay as they came.
        {QUrl(u"file:///home/me/My%20Files/cert%201.pdf"_s), {u"cert 1.pdf"_s, u"My Files"_s}},
        {QUrl(u"file:///home/me/%FF/cert.pdf"_s), {u"cert.pdf"_s, u"%FF"_s}},
    };
    for (const Case &c : cases) {
        const SavedFile saved = savedFileAt(c.location, fallback);
        EXPECT_EQ(saved.name, c.saved.name) << c.location.toString().toStdString();
        EXPECT_EQ(saved.folder, c.saved.folder) << c.location.toString().toStdString();
    }
}

TEST(PhotoLadder, ScalesTheLongerSideDownAndKeepsSmallerPhotos)
{
    struct Case
    {
        QSize size;
        int limit;
        QSize fitted;
    };
    // 4000 × 3000 at 1600 is scaled by 0.4 to 1600 × 1200. For 1601 × 10 the short side comes to
    // 9.99 and is rounded to 10, not cut to 9. For 5000 × 1 at 640 it comes to 0.128 and is held
    // at 1, since a side of 0 would leave no picture.
    const Case cases[] = {
        {{4000, 3000}, 1600, {1600, 1200}},
        {{3000, 4000}, 1600, {1200, 1600}},
        {{2000, 2000}, 1280, {1280, 1280}},
        {{500, 400}, 640, {500, 400}},
        {{1601, 10}, 1600, {1600, 10}},
        {{5000, 1}, 640, {640, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhotoLadder::fitted(c.size, c.limit), c.fitted) << c.size.width() << "x" << c.size.height();
}

TEST(PhotoLadder, OnlyCommonFormatsWithinTheLimitGoAsPicked)
{
    EXPECT_TRUE(PhotoLadder::keepsAsPicked(u"IMG_1.JPG"_s, 600'000, PhotoLadder::defaultMaxBytes));
    // The limit is inclusive: exactly 1048576 bytes still pass, and one more byte does not.
    EXPECT_TRUE(PhotoLadder::keepsAsPicked(u"a.webp"_s, 1048576, 1048576));
    EXPECT_FALSE(PhotoLadder::keepsAsPicked(u"a.png"_s, 1048577, 1048576));
    // Ten bytes are far below the limit, so the format alone refuses these two. It is judged by
    // the name's ending, as no content is passed in.
    EXPECT_FALSE(PhotoLadder::keepsAsPicked(u"a.gif"_s, 10, 1048576));
    EXPECT_FALSE(PhotoLadder::keepsAsPicked(u"a.bmp"_s, 10, 1048576));
}

TEST(MediaRecords, PdfNamesAndFailureTexts)
{
    // Has to come before the Hindi texts are asked for below.
    qvtest::installHindiTexts();
    EXPECT_TRUE((PickedFile{{}, u"REPORT.PDF"_s}).isPdf());
    // The last ending decides, so ".pdf" in the middle of a name does not count.
    EXPECT_FALSE((PickedFile{{}, u"report.pdf.jpg"_s}).isPdf());
    EXPECT_EQ(RecordedClip{}.name, u"answer.m4a"_s);

    const PickFailure unreadable(PickFailure::Reason::PhotoUnreadable);
    EXPECT_STREQ(unreadable.what(), "This photo could not be read.");
    EXPECT_EQ(unreadable.text(Language::English), u"This photo could not be read."_s);
    EXPECT_EQ(unreadable.text(Language::Hindi), u"यह फ़ोटो पढ़ी नहीं जा सकी।"_s);
    EXPECT_EQ(PickFailure(PickFailure::Reason::FileTooLarge).text(Language::Hindi),
        u"यह फ़ाइल जोड़ने के लिए बहुत बड़ी है।"_s);
}

} // namespace
