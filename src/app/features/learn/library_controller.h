#pragma once

#include "features/learn/learn_rows.h"
#include "features/learn/materials_view.h"

namespace qv {

// One library shelf ("videos", or the notes for any other name): the
// courses that keep something on it, each with its materials.
class LibraryController : public qv::MaterialsView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shelf READ shelf WRITE setShelf NOTIFY changed)
    Q_PROPERTY(bool videos READ videos NOTIFY changed)
    // One entry per course.
    Q_PROPERTY(QList<qv::LibraryGroup> groups READ groups NOTIFY changed)

public:
    using MaterialsView::MaterialsView;

    QString shelf() const { return m_shelf; }
    void setShelf(const QString &shelf);
    bool videos() const;
    QList<LibraryGroup> groups() const { return m_groups; }

protected:
    bool rebuild() override;

private:
    QString m_shelf;
    QList<LibraryGroup> m_groups;
};

} // namespace qv
