#pragma once

namespace qv::sample {

class Schema;
class World;

// Coupons and the referral programme: checking and using a friend's code,
// the student's coupons and referral page. Coupons granted in a run live only
// as long as it.
void addReferralFields(Schema &schema, World &world);

} // namespace qv::sample
