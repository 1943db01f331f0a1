#pragma once

#include <QString>
#include <QUrl>

namespace qv {

// The QML file that shows a page type of the route table: its screen once the
// app has it, else a page that names the route; "" (no route) gives the
// not-found page.
QUrl pageSourceOf(const QString &page);
// Whether the app has the screen of a page type yet.
bool hasScreen(const QString &page);

} // namespace qv
