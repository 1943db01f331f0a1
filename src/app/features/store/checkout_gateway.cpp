/*
 * Completes each payment at once, without suspending and without reading the purchase.
 */
#include "checkout_gateway.h"

namespace qv {

QCoro::Task<CheckoutOutcome> RazorpayGateway::pay(Purchase purchase)
{
    Q_UNUSED(purchase);
    co_return CheckoutOutcome{.kind = CheckoutOutcome::Kind::Failed, .message = std::nullopt};
}

} // namespace qv
