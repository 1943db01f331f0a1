/*
 * Serves the parsed blocks of one note to QML as a flat list model. Setting the markup parses it
 * whole and swaps all rows inside one model reset; data() then answers each role from the stored
 * blocks without parsing again.
 */
#include "features/material/note_document.h"

namespace qv {

void NoteDocument::setHtml(const QString &html)
{
    if (html == m_html)
        return;
    beginResetModel();
    m_html = html;
    m_blocks = parseNoteHtml(html);
    // The markup and its blocks both change before the reset ends, so a view reading rows again
    // finds them in step.
    endResetModel();
    Q_EMIT htmlChanged();
}

int NoteDocument::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant NoteDocument::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_blocks.size())
        return {};
    const NoteBlock &block = m_blocks.at(index.row());
    switch (role) {
    case KindRole:
        return int(block.kind);
    case RtlRole:
        return block.rtl;
    case NumberRole:
        return block.number;
    case DepthRole:
        return block.depth;
    case TextRole:
        return block.text();
    case BlockRole:
        return QVariant::fromValue(block);
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteDocument::roleNames() const
{
    return {{KindRole, "kind"}, {RtlRole, "rtl"}, {NumberRole, "number"}, {DepthRole, "depth"},
        {TextRole, "text"}, {BlockRole, "block"}};
}

} // namespace qv
