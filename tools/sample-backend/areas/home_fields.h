#pragma once

namespace qv::sample {

class ProfilePhotos;
class Schema;
class World;

// The Today tab and the student's records (data/areas/home.json): the study
// streak with its goal and milestones, exams (the coaching's for the
// student's courses and the student's own, which can be added, changed and
// deleted), banners, teacher feedback owed, the inbox with its unread count,
// certificates and attendance; and through the account fields beside them,
// profile, fees and receipts, consents and the coaching's links. What a run
// changes lives only as long as it.
void addHomeFields(Schema &schema, World &world, const ProfilePhotos &photos);

} // namespace qv::sample
