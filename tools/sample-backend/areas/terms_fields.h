#pragma once

namespace qv::sample {

class Schema;
class World;

// What a coaching asks before a purchase or a policy consent
// ("checkoutTerms" of a coaching in data/areas/home.json): its terms,
// promotion and communication policies, whether a minor's guardian confirms
// with a code, and what the coaching knows of the student (under 18, the
// parent's name and phone).
void addTermsFields(Schema &schema, World &world);

} // namespace qv::sample
