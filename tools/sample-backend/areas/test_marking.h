#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv::sample {

// How one saved answer fares against its question. Questions are written as
// the sample data writes them: "type" (MCQ_SINGLE, MCQ_MULTI, NUMERIC,
// FILL_BLANK), "marks", "negativeMarks", "correctOptionIds",
// "correctValue" with "tolerance", or "blanks" [{accepted, min, max}].
struct MarkedAnswer
{
    bool answered = false;
    bool correct = false;
    double marks = 0;
};

// `answer` holds "selectedOptionIds", "numericValue" and "textAnswers"; an
// empty object is no answer. A wrong answer costs the question's negative
// marks; a choice question needs exactly the right options, a fill-in
// question every blank right.
MarkedAnswer markAnswer(const QJsonObject &question, const QJsonObject &answer);

// The marks a test is out of.
double totalMarks(const QJsonObject &test);

// The IELTS band of a share of right answers (0 to 1), by the usual table
// for 40 questions.
double ieltsBandOf(double share);

// A share of 0 to 100 as one test scale's strength: "STRONG" from 75,
// "NEEDS_WORK" below 50, else "AVERAGE".
QString strengthOf(double scorePercent);

} // namespace qv::sample
