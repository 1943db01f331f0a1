#pragma once

namespace qv::sample {

class LiveTests;
class Schema;

// Live tests on GraphQL: the ones the caller may join now (a teacher started
// them in a class of one of the caller's courses and they have not ended),
// as invitations. The hubs carry everything else of a live test.
void addLiveTestFields(Schema &schema, const LiveTests &tests);

} // namespace qv::sample
