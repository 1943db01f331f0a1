#pragma once

#include "api/store_models.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace qv {

// How handing a started purchase to the payment gateway ended.
struct CheckoutOutcome
{
    enum class Kind {
        // The payment did not happen; `message` may say why.
        Failed,
        // The student backed out; the checkout says nothing.
        Cancelled,
        // The gateway took the payment; the backend has yet to confirm it.
        Pending,
    };
    Kind kind = Kind::Failed;
    std::optional<QString> message;
};

// The payment gateway a checkout hands a started purchase to.
class CheckoutGateway
{
public:
    virtual ~CheckoutGateway() = default;
    virtual QCoro::Task<CheckoutOutcome> pay(Purchase purchase) = 0;
};

// The desktop has no payment gateway: payments are made in the phone app.
// Every purchase that the backend did not mark paid at once ends here as a
// failure without a message, which the checkout tells as "Payments open in
// the phone app.".
class RazorpayGateway : public CheckoutGateway
{
public:
    QCoro::Task<CheckoutOutcome> pay(Purchase purchase) override;
};

} // namespace qv
