#pragma once

#include "features/material/note_html.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qv {

// The blocks of one note, parsed from its markup when the markup is set and
// again only when it changes. Roles: kind (NoteBlockKind as a number), rtl,
// number, depth, text (the block's plain text) and block (the NoteBlock for
// NoteText).
class NoteDocument : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(int count READ count NOTIFY htmlChanged)

public:
    enum Kind { Paragraph, Heading, Subheading, Bullet, Numbered, Quote };
    Q_ENUM(Kind)
    enum Role { KindRole = Qt::UserRole + 1, RtlRole, NumberRole, DepthRole, TextRole, BlockRole };

    using QAbstractListModel::QAbstractListModel;

    QString html() const { return m_html; }
    void setHtml(const QString &html);
    int count() const { return int(m_blocks.size()); }
    const QList<NoteBlock> &blocks() const { return m_blocks; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void htmlChanged();

private:
    QString m_html;
    QList<NoteBlock> m_blocks;
};

} // namespace qv
