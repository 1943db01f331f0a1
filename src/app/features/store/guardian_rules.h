#pragma once

#include "api/profile_models.h"

#include <QMetaType>
#include <QString>

namespace qv {

// What the student has put into the under-18 block, as typed.
struct GuardianEntry
{
    bool minor = false;
    QString name;
    QString phone;
    QString code;
    // The agreement tick, shown when no code is asked.
    bool agreed = false;
};

// What the block tells its owner, who keeps it and hands it on as it is.
struct GuardianReport
{
    Q_GADGET
    Q_PROPERTY(bool minor READ minor CONSTANT)
    Q_PROPERTY(bool complete MEMBER complete CONSTANT)

public:
    GuardianInput input;
    bool complete = true;

    bool minor() const { return input.minor; }
};

// The phone the block starts with: a leading "91" is dropped when exactly
// ten digits follow it to the end; anything else stays as given.
QString guardianStartingPhone(const QString &phone);

// The number of digits in `text`, other characters ignored.
int guardianDigitCount(const QString &text);

// Not ticked: no guardian data and complete. Ticked: the name and phone
// trimmed (the phone as typed, not reduced to digits), the code trimmed only
// when one is asked; complete once the name has 2 characters, the phone 10
// digits and, with a code asked, the code 4 digits, else the agreement tick.
GuardianReport guardianReportOf(const GuardianEntry &entry, bool codeRequired);

// The phone holds a number a code can be sent to (10 digits or more).
bool guardianPhoneSendable(const QString &phone);

} // namespace qv

Q_DECLARE_METATYPE(qv::GuardianReport)
