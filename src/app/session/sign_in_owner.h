#pragma once

#include "session/sign_in.h"

#include <QString>

namespace qv {

// Who a sign-in is for, its coaching and its student, as one text. A renewed
// token keeps it; another coaching or student changes it. The hubs keep a
// connection for one owner.
inline QString signInOwner(const SignIn &signIn)
{
    return signIn.coachingCode + QLatin1Char('\n') + signIn.studentId;
}

} // namespace qv
