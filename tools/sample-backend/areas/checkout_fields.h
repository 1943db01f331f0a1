#pragma once

namespace qv::sample {

class Schema;
class World;

// Buying a store course: the price quote (a coupon of the coaching changes
// it), the purchase start and the order's state. A purchase of nothing to pay
// is paid at once; a paid one waits for a payment the desktop never makes,
// and its order tells by course how it went: "course-neet-biology" fails,
// every other course stays created. Orders live only as long as the run.
void addCheckoutFields(Schema &schema, World &world);

} // namespace qv::sample
