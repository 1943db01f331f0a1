#pragma once

namespace qv::sample {

class Schema;
class SignInState;

// Coupons and the referral programme: checking and using a friend's code,
// the student's coupons and referral page. Coupons granted in a run live only
// as long as it.
void addReferralFields(Schema &schema, SignInState &signIn);

} // namespace qv::sample
