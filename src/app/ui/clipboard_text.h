#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace qv {

// Puts `text` on the system clipboard; nothing where there is none (no GUI
// application).
inline void copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace qv
