#pragma once

#include "ui/kit_language.h"

#include <QString>
#include <QStringList>

#include <optional>

// The teacher feedback card and its sheet: the criteria in order, their
// labels and the comment as sent.
namespace qv::home {

// The criteria as the sheet lists them: the round's own order without
// "OVERALL", then "OVERALL" when the round names it.
QStringList feedbackCriteria(const QStringList &criteria);
// "Explains clearly", "Answers doubts", "Punctual", else "Overall".
QString feedbackLabel(const QString &code, Language language);
// The comment as sent: trimmed, none when nothing is left.
std::optional<QString> feedbackComment(const QString &text);

} // namespace qv::home
