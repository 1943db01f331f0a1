/*
 * Checks how the criteria of teacher feedback are ordered and labelled and how its comment is
 * trimmed.
 */
#include "features/home/teacher_feedback_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

TEST(TeacherFeedbackRules, CriteriaOrderLabelsAndComment)
{
    // OVERALL moves to the end while the others keep their order.
    EXPECT_EQ(feedbackCriteria({u"CLEAR"_s, u"OVERALL"_s, u"PUNCTUAL"_s}),
        (QStringList{u"CLEAR"_s, u"PUNCTUAL"_s, u"OVERALL"_s}));
    EXPECT_EQ(feedbackCriteria({u"OVERALL"_s}), QStringList{u"OVERALL"_s});
    EXPECT_EQ(feedbackLabel(u"DOUBTS"_s, Language::English), u"Answers doubts"_s);
    // A key without a label of its own gets the label Overall.
    EXPECT_EQ(feedbackLabel(u"KINDNESS"_s, Language::English), u"Overall"_s);
    EXPECT_EQ(feedbackComment(u"   \n "_s), std::nullopt);
    EXPECT_EQ(feedbackComment(u"  Thanks! "_s), u"Thanks!"_s);
}
