#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>

namespace qv {

class FileSaver;

// Hands a text or an in-memory file to the student to pass on.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    // Offers `text`, with `subject` where the target has a subject line.
    virtual QCoro::Task<> shareText(QString text, QString subject) = 0;
    // Offers one file held in memory under the name `fileName`, with
    // `subject` and `text`.
    virtual QCoro::Task<> shareFile(
        QByteArray bytes, QString fileName, QString mimeType, QString subject, QString text)
        = 0;
};

// The Linux desktop has no share sheet: a text goes to the clipboard and a
// file through the save dialog, each followed by a short message that says
// where it went. Nothing here has a subject line, so subjects go unused.
class DeviceShareSheet : public ShareSheet
{
public:
    // Shows a short message in the app.
    using Messenger = std::function<void(const QString &)>;

    // `saver` must outlive this object.
    DeviceShareSheet(FileSaver &saver, Messenger showMessage)
        : m_saver(saver), m_showMessage(std::move(showMessage))
    { }

    QCoro::Task<> shareText(QString text, QString subject) override;
    QCoro::Task<> shareFile(
        QByteArray bytes, QString fileName, QString mimeType, QString subject, QString text) override;

private:
    FileSaver &m_saver;
    Messenger m_showMessage;
};

} // namespace qv
