#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace qv {

// What every desktop sidebar shares for the run (one per app, not stored):
// the course whose tree is open and whether the column is collapsed to its
// rail. Each page has its own sidebar; they all follow this object.
class DeskSidebarState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // None before the first choice; "" once the student closed the tree.
    const std::optional<QString> &openCourse() const { return m_openCourse; }
    bool collapsed() const { return m_collapsed; }

    // A tap on a course row: closes its tree when it is the open one, else
    // opens it (closing any other).
    void toggleCourse(const QString &courseId);
    void setCollapsed(bool collapsed);

    // A sidebar that sees the courses `courseIds` on a page of course
    // `placeCourse` picks the open tree: the first sidebar of the run that
    // sees courses opens its page's course, or else the first course; a later
    // one opens its page's course once (`synced` is its own flag), when that
    // course is in the list, and otherwise leaves the tree alone. Nothing
    // happens without courses.
    void choose(const QStringList &courseIds, const std::optional<QString> &placeCourse, bool &synced);

Q_SIGNALS:
    void changed();

private:
    void setOpenCourse(const QString &courseId);

    std::optional<QString> m_openCourse;
    bool m_collapsed = false;
    // The first open course of the run was chosen.
    bool m_openChosen = false;
};

} // namespace qv
