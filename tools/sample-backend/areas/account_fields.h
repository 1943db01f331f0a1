#pragma once

namespace qv::sample {

class ProfilePhotos;
class Schema;
class World;

// The student's own account, from the home file: the profile (a new name
// waits for the coaching's approval), the guardian's code (printed on the
// console like a sign-in code), fees with instalments whose state follows
// today's date, receipts, consents (a mandatory one blocks until accepted;
// a minor's answer needs the guardian's code), the coaching's social links
// and whether YouTube can be connected (it cannot, here). The profile's
// photo address comes from `photos`, which must outlive the schema.
void addAccountFields(Schema &schema, World &world, const ProfilePhotos &photos);

} // namespace qv::sample
