#include "shell/page_sources.h"

#include <QFile>
#include <QHash>

namespace qv {
namespace {

const QString moduleRoot = QStringLiteral(":/qt/qml/Quorvel/");

// The screens of the app by page type, as files of the QML module.
const QHash<QString, QString> &screenFiles()
{
    static const QHash<QString, QString> files{
        {QStringLiteral("LoginScreen"), QStringLiteral("features/login/LoginScreen.qml")},
        {QStringLiteral("BlockedStudentsScreen"),
            QStringLiteral("features/safety/BlockedStudentsScreen.qml")},
    };
    return files;
}

QUrl moduleUrl(const QString &file)
{
    return QUrl(QStringLiteral("qrc") + moduleRoot + file);
}

} // namespace

QUrl pageSourceOf(const QString &page)
{
    if (page.isEmpty())
        return moduleUrl(QStringLiteral("shell/NotFoundPage.qml"));
    const QString file = screenFiles().value(page);
    if (!file.isEmpty() && QFile::exists(moduleRoot + file))
        return moduleUrl(file);
    return moduleUrl(QStringLiteral("shell/PlaceholderPage.qml"));
}

} // namespace qv
