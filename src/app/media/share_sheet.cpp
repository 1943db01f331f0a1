/*
 * Copies a text to the clipboard or passes a file to the FileSaver, then reports the outcome in
 * the app's current language.
 */
#include "share_sheet.h"

#include "file_saver.h"
#include "ui/kit_language.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qv {

namespace {

QString mediaText(const char *source)
{
    return textIn(currentLanguage(), "qv::Media", source);
}

} // namespace

QCoro::Task<> DeviceShareSheet::shareText(QString text, QString subject)
{
    Q_UNUSED(subject);
    QGuiApplication::clipboard()->setText(text);
    m_showMessage(mediaText(QT_TRANSLATE_NOOP("qv::Media", "Copied to the clipboard.")));
    co_return;
}

QCoro::Task<> DeviceShareSheet::shareFile(
    QByteArray bytes, QString fileName, QString mimeType, QString subject, QString text)
{
    Q_UNUSED(subject);
    Q_UNUSED(text);
    // Members are used again after this wait, so the sheet must live until the save has ended.
    const std::optional<SavedFile> saved = co_await m_saver.save(std::move(bytes), fileName, mimeType);
    // The message tells where the file went; without a saved file there is nothing to tell.
    if (!saved)
        co_return;
    if (saved->folder)
        m_showMessage(
            mediaText(QT_TRANSLATE_NOOP("qv::Media", "Saved %1 in %2.")).arg(saved->name, *saved->folder));
    else
        m_showMessage(mediaText(QT_TRANSLATE_NOOP("qv::Media", "Saved %1.")).arg(saved->name));
}

} // namespace qv
