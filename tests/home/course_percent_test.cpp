/*
 * Checks the percent of a course: items are pooled over its subjects, halves round up, and a
 * course without content or subjects has no percent instead of 0.
 */
#include "features/courses/course_percent.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Each pair is {done, total} of one subject.
MyCourseContent contentOf(std::initializer_list<std::pair<qint64, qint64>> subjects)
{
    MyCourseContent content;
    for (const auto &[done, total] : subjects) {
        MySubjectSummary subject;
        subject.progress.done = done;
        subject.progress.total = total;
        content.subjects.append(subject);
    }
    return content;
}

} // namespace

TEST(CoursePercent, SumsTheSubjectsAndRoundsHalvesUp)
{
    struct Case
    {
        std::optional<MyCourseContent> content;
        std::optional<int> percent;
    };
    // The 1 of 3 and 2 of 5 row tells pooling from averaging: the mean of 33.3 and 40 would round
    // to 37.
    const Case cases[] = {
        {std::nullopt, std::nullopt}, // nothing loaded
        {contentOf({}), std::nullopt}, // no subjects
        {contentOf({{1, 3}, {2, 5}}), 38}, // 3 of 8 = 37.5
        {contentOf({{1, 8}}), 13}, // 12.5
        {contentOf({{0, 0}, {0, 0}}), 0}, // no items at all
        {contentOf({{4, 4}, {6, 6}}), 100},
        {contentOf({{1, 3}}), 33},
    };
    for (const Case &c : cases)
        EXPECT_EQ(home::coursePercent(c.content), c.percent);
}
