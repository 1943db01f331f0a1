#include "gallery_assignment.h"

#include "media/media_picker.h"
#include "media/voice_recorder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A one-page PDF with a line of text.
QByteArray galleryAnswerPdf()
{
    const QByteArray text = "BT /F1 24 Tf 72 740 Td (My answer) Tj ET";
    QByteArray body = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const auto add = [&](const QByteArray &object) {
        offsets.append(body.size());
        body += object + '\n';
    };
    add("1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj");
    add("2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj");
    add("3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >> endobj");
    add("4 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj");
    add("5 0 obj << /Length " + QByteArray::number(text.size()) + " >> stream\n" + text
        + "\nendstream endobj");
    const qsizetype table = body.size();
    body += "xref\n0 6\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        body += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    body += "trailer << /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return body;
}

QCoro::Task<std::optional<qv::PickedFile>> galleryPicked(qv::PickedFile file)
{
    co_return file;
}

class GalleryAnswerPicker : public qv::MediaPicker
{
public:
    QCoro::Task<std::optional<qv::PickedFile>> pickPhoto(bool, qint64) override
    {
        ++m_photos;
        QImage page(480, 640, QImage::Format_RGB32);
        page.fill(QColor(0xFB, 0xFA, 0xF4));
        QPainter painter(&page);
        painter.setPen(QColor(0x26, 0x23, 0x3F));
        QFont font = painter.font();
        font.setPixelSize(32);
        painter.setFont(font);
        painter.drawText(QRect(40, 40, 400, 80), u"Page %1"_s.arg(m_photos));
        for (int line = 0; line < 12; ++line)
            painter.drawLine(40, 160 + 36 * line, 440, 160 + 36 * line);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "JPEG", 80);
        return galleryPicked({bytes, u"page-%1.jpg"_s.arg(m_photos)});
    }
    QCoro::Task<std::optional<qv::PickedFile>> pickPdf() override
    {
        return galleryPicked({galleryAnswerPdf(), u"working.pdf"_s});
    }

private:
    int m_photos = 0;
};

// The controller of the page of `assignmentId` once its assignment has
// loaded (the page of an earlier shot may still be on its way out).
QObject *galleryAssignmentPage(QQuickItem *content, const QString &assignmentId)
{
    QPointer<QObject> page;
    // The newest such page: the one shown.
    (void)QTest::qWaitFor(
        [&] {
            const QList<QObject *> all = content->findChildren<QObject *>();
            for (auto it = all.crbegin(); it != all.crend(); ++it) {
                QObject *each = *it;
                if (each->inherits("qv::AssignmentScreenController")
                    && each->property("assignmentId").toString() == assignmentId) {
                    page = each;
                    return each->property("loaded").toBool();
                }
            }
            return false;
        },
        10000);
    return page;
}

QObject *galleryAnswerForm(QQuickItem *content, const QString &assignmentId)
{
    QObject *page = galleryAssignmentPage(content, assignmentId);
    return page ? page->property("form").value<QObject *>() : nullptr;
}

// The walk goes on to its next shot as a student who answers "Leave": the
// page's work not handed in no longer holds the router.
void galleryLetLeave(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"assignmentScreen"_s);
    for (QQuickItem *screen : screens) {
        if (auto *router = screen->property("router").value<QObject *>())
            QMetaObject::invokeMethod(router, "releaseLeaving", Q_ARG(QObject *, screen));
    }
}

// Two photographed pages and a PDF, each once its upload is over.
void galleryAddPages(QQuickItem *content)
{
    const QPointer<QObject> form = galleryAnswerForm(content, u"asg-phy-graphs"_s);
    const QStringList choices{u"gallery"_s, u"gallery"_s, u"pdf"_s};
    for (qsizetype i = form ? form->property("pageCount").toInt() : 3; i < choices.size(); ++i) {
        QMetaObject::invokeMethod(form, "add", Q_ARG(QString, choices.at(i)));
        (void)QTest::qWaitFor(
            [&] {
                return !form || (form->property("pageCount").toInt() > i && !form->property("busy").toBool());
            },
            10000);
    }
    galleryLetLeave(content);
}

// The microphone in state `mic`: "preparing" (the record button pressed),
// or "recording" (then "Start now" too).
void galleryMicTo(QQuickItem *content, const QString &mic)
{
    const QPointer<QObject> form = galleryAnswerForm(content, u"asg-ielts-speaking"_s);
    const auto now = [&] { return form ? form->property("mic").toString() : QString(); };
    if (!form || now() == mic)
        return;
    if (now() == u"idle"_s) {
        QMetaObject::invokeMethod(form, "record");
        (void)QTest::qWaitFor([&] { return !form || now() == u"preparing"_s; }, 10000);
    }
    if (mic == u"recording"_s && now() == u"preparing"_s) {
        QMetaObject::invokeMethod(form, "startNow");
        (void)QTest::qWaitFor([&] { return !form || now() == u"recording"_s; }, 10000);
    }
    galleryLetLeave(content);
}

} // namespace

qv::MediaPicker &galleryAnswerPicker()
{
    static GalleryAnswerPicker picker;
    return picker;
}

std::shared_ptr<qv::VoiceRecorder> galleryVoiceRecorder()
{
    qv::DeviceVoiceRecorder::Options options;
    options.source = u"audiotestsrc is-live=true wave=sine freq=330"_s;
    return std::make_shared<qv::DeviceVoiceRecorder>(options);
}

QList<ScreenShot> assignmentShots()
{
    return {
        // Checked: the IELTS task 1 with its bands and an earlier hand-in;
        // the kinematics sheet with marks, a comment and a checked copy.
        {.route = u"/assignments/asg-ielts-task1"_s, .name = u"assignment-checked-ielts"_s},
        {.route = u"/assignments/asg-phy-kinematics"_s, .name = u"assignment-checked"_s},
        // Sent back to redo: the check card and the form at once.
        {.route = u"/assignments/asg-math-word"_s, .name = u"assignment-redo"_s},
        // The answer form with two photographed pages and a PDF.
        {.route = u"/assignments/asg-phy-graphs"_s,
            .name = u"assignment-form-pages"_s,
            .prepare = galleryAddPages},
        // The cue card while it prepares, then while it records.
        {.route = u"/assignments/asg-ielts-speaking"_s,
            .name = u"assignment-speaking-preparing"_s,
            .prepare = [](QQuickItem *content) { galleryMicTo(content, u"preparing"_s); },
            .drawsWhileAlone = u"the preparation counts down"_s},
        {.route = u"/assignments/asg-ielts-speaking"_s,
            .name = u"assignment-speaking-recording"_s,
            .prepare = [](QQuickItem *content) { galleryMicTo(content, u"recording"_s); },
            .drawsWhileAlone = u"the recording's clock runs"_s},
    };
}
