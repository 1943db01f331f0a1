#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace qv {

// One row of a policy body as shown: a gap of 6 points, a heading, a bullet
// (its text beside the mark) or a plain line.
struct PolicyLine
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    // "gap", "heading", "bullet" or "plain".
    QString kind;
    QString text;

    bool operator==(const PolicyLine &) const = default;
};

// A policy body split into rows. Each line is trimmed at its right end
// first. A blank line is a gap, except before anything else; a line starting
// with "#" is a heading without its marks and the blanks after them; a line
// starting (after blanks) with "-", "*" or "•" and a blank is a bullet;
// every other line is plain, its leading blanks kept. Nothing else is markup.
QList<PolicyLine> policyLines(const QString &body);

} // namespace qv

Q_DECLARE_METATYPE(qv::PolicyLine)
