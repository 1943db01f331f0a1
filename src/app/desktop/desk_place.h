#pragma once

#include <QString>

#include <optional>

namespace qv {

// Where a location sits in the sidebar's course tree: the course it belongs
// to and the section of it ("subjects", "tests", another third segment of a
// course route such as "timetable", or "material:" and a material id).
struct DeskPlace
{
    std::optional<QString> courseId;
    std::optional<QString> section;

    bool operator==(const DeskPlace &) const = default;
};

// The place of a router location ("/course/C/tests", "/material/M?course=C");
// none gives none.
DeskPlace deskPlace(const std::optional<QString> &location);

} // namespace qv
