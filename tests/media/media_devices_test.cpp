/*
 * Runs the device photo and PDF picker, the file saver and the share sheet against a real
 * temporary folder, with a fake in place of the file dialogs. A test sets dialogs.answer to the
 * URL the user would have chosen, or resets it for a cancel, then runs the call to its end with
 * awaitTask. It checks the result, and in places also the filters and the suggested name left in
 * the fake. An answer stays in force until it is replaced, so one answer can serve several calls.
 */
#include "../ui/hindi_texts.h"
#include "await_task.h"
#include "fake_file_dialogs.h"
#include "media/file_saver.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "media/share_sheet.h"
#include "photo_files.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace phototest;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

// GoogleTest builds a new fixture for each test, so every case starts with an empty folder and a
// fake dialog that has no answer from an earlier case.
class MediaDevices : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A file of these bytes in the test's folder, as the dialog's answer.
    QUrl pickedFile(const QString &name, const QByteArray &bytes)
    {
        // The file closes, and so flushes, when it goes out of scope on return. The bytes are
        // therefore on disk before the picker opens the path.
        QFile file(folder.filePath(name));
        // EXPECT rather than ASSERT, because an ASSERT macro cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }
    std::optional<PickedFile> pickPhoto(
        const QString &name, const QByteArray &bytes, qint64 maxBytes = PhotoLadder::defaultMaxBytes)
    {
        dialogs.answer = pickedFile(name, bytes);
        return awaitTask(picker.pickPhoto(false, maxBytes));
    }
    // Bytes that cannot be decoded give a null image of size 0 × 0, so the size checks in the
    // tests fail on them.
    static QImage decoded(const PickedFile &file) { return QImage::fromData(file.bytes, "JPEG"); }
    // Runs a pick that must throw PickFailure and gives back its reason. An exception of another
    // type passes through and fails the test.
    static PickFailure::Reason refusal(const std::function<void()> &pick)
    {
        try {
            pick();
        } catch (const PickFailure &failure) {
            return failure.reason();
        }
        // The function still has to return something here. The recorded failure keeps the test red
        // even where the caller expects PhotoUnreadable.
        ADD_FAILURE() << "the pick did not fail";
        return PickFailure::Reason::PhotoUnreadable;
    }

    QTemporaryDir folder;
    // Declared before the picker, which is built from it; members are initialized in the order of
    // their declaration.
    FakeFileDialogs dialogs;
    DeviceMediaPicker picker{dialogs};
};

TEST_F(MediaDevices, PhotosThatFitGoAsPickedAndOthersComeDownTheLadder)
{
    // A PNG of about 600 KB fits the default limit: unchanged, its own name.
    const QByteArray fitting = encoded(halves({400, 380}, 1.0, false), "PNG");
    // These two bounds check the test's own picture: it has to be large, yet under the limit of
    // 1048576 bytes, for the equality below to mean anything.
    ASSERT_GT(fitting.size(), 400'000);
    ASSERT_LT(fitting.size(), 1048576);
    const std::optional<PickedFile> kept = pickPhoto(u"Board.PNG"_s, fitting);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, u"Board.PNG"_s);
    // Equal bytes show that the photo was not encoded again, which an equal picture would not.
    EXPECT_EQ(kept->bytes, fitting);

    // A JPEG of about 3 MB: "photo.jpg" within 1 MiB, at most 1600 along its
    // longer side.
    const QByteArray large = encoded(halves({2400, 1800}, 0.35), "JPEG", 95);
    ASSERT_GT(large.size(), 2'500'000);
    const std::optional<PickedFile> shrunk = pickPhoto(u"IMG_0001.jpg"_s, large);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->name, u"photo.jpg"_s);
    EXPECT_LE(shrunk->bytes.size(), 1048576);
    const QImage image = decoded(*shrunk);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(std::max(image.width(), image.height()), 1600);
    // The 4:3 shape is checked in whole numbers. At 1600 × 1200 both sides of the comparison are
    // 4800.
    EXPECT_EQ(image.width() * 3, image.height() * 4);

    // Any BMP becomes a JPEG, however small.
    const std::optional<PickedFile> bmp = pickPhoto(u"scan.bmp"_s, encoded(halves({100, 80}), "BMP"));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->name, u"photo.jpg"_s);
    // 100 × 80 is inside the side limits, so the format changes and the size does not.
    EXPECT_EQ(decoded(*bmp).size(), QSize(100, 80));
    EXPECT_EQ(dialogs.nameFilters.size(), 1);
    EXPECT_TRUE(dialogs.nameFilters.first().contains(u"*.jpg"_s));
}

TEST_F(MediaDevices, ASidewaysPhotoComesBackUprightAndTransparencyOnWhite)
{
    // Stored 300 × 200 with red on the left; the tag turns it a quarter
    // clockwise, so upright it is 200 × 300 with red on top.
    const QByteArray sideways = withOrientation(encoded(halves({300, 200}), "JPEG", 90), 6);
    const std::optional<PickedFile> upright = pickPhoto(u"side.jpg"_s, sideways);
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->name, u"photo.jpg"_s);
    const QImage turned = decoded(*upright);
    // QImage::fromData does not apply an orientation tag, so this size shows that the pixels
    // themselves were turned.
    ASSERT_EQ(turned.size(), QSize(200, 300));
    // Both sample points lie far from the colour border at y = 150, where JPEG blurs. The
    // thresholds leave room for its loss, so pure red need not come back as 255.
    EXPECT_GT(turned.pixelColor(100, 40).red(), 200);
    EXPECT_LT(turned.pixelColor(100, 40).blue(), 60);
    EXPECT_GT(turned.pixelColor(100, 260).blue(), 200);

    // The same photo without a turn stays as it was.
    const QByteArray upstanding = withOrientation(encoded(halves({300, 200}), "JPEG", 90), 1);
    // Orientation 1 means upright: the presence of a tag alone must not cause a new encoding.
    EXPECT_EQ(pickPhoto(u"straight.jpg"_s, upstanding)->bytes, upstanding);

    // A transparent PNG over the limit: JPEG has no transparency, so white.
    const QByteArray clear = encoded(halves({800, 700}, 1.0, true), "PNG");
    // A PNG within the limit would go as picked and keep its transparency, so the test needs one
    // above it.
    ASSERT_GT(clear.size(), 1048576);
    const std::optional<PickedFile> flat = pickPhoto(u"sticker.png"_s, clear);
    ASSERT_TRUE(flat);
    // The colours under the zero alpha are noisy red here. Merely dropping the alpha would not
    // bring all three channels above 245; painting onto white does.
    const QColor corner = decoded(*flat).pixelColor(10, 10);
    EXPECT_GT(corner.red(), 245);
    EXPECT_GT(corner.green(), 245);
    EXPECT_GT(corner.blue(), 245);
}

TEST_F(MediaDevices, UnreadableOrOversizedPhotosFailAndACancelIsNone)
{
    // BMP is not a format that goes as picked, so these bytes have to be decoded, and that is what
    // fails.
    EXPECT_EQ(refusal([&] { pickPhoto(u"noise.bmp"_s, QByteArray(5000, 'x')); }),
        PickFailure::Reason::PhotoUnreadable);
    // 500 × 400 is within every side limit; no quality fits 2 KB.
    EXPECT_EQ(refusal([&] {
        // The reason is PhotoUnreadable although size is the obstacle; FileTooLarge is for a
        // picked file that is itself beyond the cap, as below.
        pickPhoto(u"big.png"_s, encoded(halves({500, 400}, 1.0), "PNG"), 2000);
    }),
        PickFailure::Reason::PhotoUnreadable);
    // A tiny file that claims 20000 × 20000 pixels is not decoded.
    EXPECT_EQ(refusal([&] { pickPhoto(u"claims.bmp"_s, hugeBmpHeader(20000, 20000)); }),
        PickFailure::Reason::PhotoUnreadable);

    // A file far beyond any upload is refused before it is read.
    QFile huge(folder.filePath(u"huge.jpg"_s));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte past the cap. resize() sets the length without the test having to build that much
    // data.
    ASSERT_TRUE(huge.resize(PhotoLadder::largestPickedFile + 1));
    huge.close();
    dialogs.answer = QUrl::fromLocalFile(huge.fileName());
    EXPECT_EQ(refusal([&] { awaitTask(picker.pickPhoto(false, PhotoLadder::defaultMaxBytes)); }),
        PickFailure::Reason::FileTooLarge);
    // The answer is still the huge file, so this shows that the PDF pick has the same cap.
    EXPECT_EQ(refusal([&] { awaitTask(picker.pickPdf()); }), PickFailure::Reason::FileTooLarge);

    dialogs.answer = QUrl::fromLocalFile(folder.filePath(u"vanished.jpg"_s));
    // A file that cannot be opened is a MediaDeviceFailure, unlike the PickFailure for a file
    // refused for its size or content.
    EXPECT_THROW(awaitTask(picker.pickPhoto(false, 1000)), MediaDeviceFailure);

    dialogs.answer.reset();
    EXPECT_FALSE(awaitTask(picker.pickPhoto(true, 1000)));
    EXPECT_FALSE(awaitTask(picker.pickPdf()));
}

TEST_F(MediaDevices, APdfComesWithItsNameAndBytes)
{
    dialogs.answer = pickedFile(u"Notes.PDF"_s, "%PDF-1.4 notes");
    const std::optional<PickedFile> pdf = awaitTask(picker.pickPdf());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->name, u"Notes.PDF"_s);
    EXPECT_EQ(pdf->bytes, "%PDF-1.4 notes");
    // The upper-case ending counts as PDF, while the name itself is passed on as written.
    EXPECT_TRUE(pdf->isPdf());
    EXPECT_EQ(dialogs.nameFilters, QStringList{u"PDF files (*.pdf)"_s});
}

TEST_F(MediaDevices, SavingWritesWhereTheStudentChoseAndNamesTheFolder)
{
    DeviceFileSaver saver(dialogs);
    // The saver does not create folders, as the failing save into missing/folder below shows, so
    // this one has to exist first.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"Documents"_s));
    dialogs.answer = QUrl::fromLocalFile(folder.filePath(u"Documents/my cert.pdf"_s));
    const std::optional<SavedFile> saved
        = awaitTask(saver.save("%PDF-1.4 cert", u"../../etc/cert.pdf"_s, u"application/pdf"_s));
    ASSERT_TRUE(saved);
    // Name and folder come from the location chosen in the dialog, not from the name the caller
    // passed. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(*saved, (SavedFile{u"my cert.pdf"_s, u"Documents"_s}));
    QFile written(folder.filePath(u"Documents/my cert.pdf"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "%PDF-1.4 cert");
    // A name from outside is offered as a name only.
    EXPECT_EQ(dialogs.suggestedName, u"cert.pdf"_s);
    EXPECT_EQ(dialogs.nameFilters, QStringList{u"PDF files (*.pdf)"_s});

    dialogs.answer = QUrl::fromLocalFile(folder.filePath(u"missing/folder/cert.pdf"_s));
    EXPECT_THROW(awaitTask(saver.save("x", u"cert.pdf"_s, u"application/pdf"_s)), MediaDeviceFailure);
    dialogs.answer.reset();
    EXPECT_FALSE(awaitTask(saver.save("x", u"cert.pdf"_s, u"application/pdf"_s)));
}

TEST_F(MediaDevices, SharingCopiesTextAndSavesFilesWithAMessage)
{
    QStringList messages;
    DeviceFileSaver saver(dialogs);
    // The callback writes into messages by reference, so the list has to outlive the share sheet.
    DeviceShareSheet share(saver, [&](const QString &message) { messages.append(message); });
    awaitTask(share.shareText(u"Join my coaching: ABC123"_s, u"Invite"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Join my coaching: ABC123"_s);

    dialogs.answer = QUrl::fromLocalFile(folder.filePath(u"receipt.pdf"_s));
    awaitTask(share.shareFile("%PDF", u"receipt.pdf"_s, u"application/pdf"_s, u"Receipt"_s, u"Fees"_s));
    EXPECT_TRUE(QFile::exists(folder.filePath(u"receipt.pdf"_s)));
    dialogs.answer.reset();
    awaitTask(share.shareFile("%PDF", u"receipt.pdf"_s, u"application/pdf"_s, u"Receipt"_s, u"Fees"_s));

    // The temporary folder has a different name on each run, so the expected text is built from
    // it.
    const QString savedIn = QDir(folder.path()).dirName();
    // Three calls leave two messages: the cancelled save says nothing.
    EXPECT_EQ(
        messages, (QStringList{u"Copied to the clipboard."_s, u"Saved receipt.pdf in %1."_s.arg(savedIn)}));
}

} // namespace
