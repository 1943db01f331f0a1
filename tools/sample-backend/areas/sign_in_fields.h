#pragma once

namespace qv::sample {

class Schema;
class SignInState;
class World;

// The coaching look-up and store, the sign-in steps, the caller's own record
// and devices, and the push and usage reports.
void addSignInFields(Schema &schema, World &world, SignInState &signIn);

} // namespace qv::sample
