/*
 * Picks the text by the failure's runtime type, hub failures first, then model reading failures,
 * with what() decoded as UTF-8 for the rest.
 */
#include "api/hub_failure_text.h"

#include "api/model_reading.h"
#include "signalr/hub_exception.h"

namespace qv {

QString hubFailureText(const std::exception &error)
{
    if (const auto *hub = dynamic_cast<const HubException *>(&error))
        return hub->message();
    if (const auto *model = dynamic_cast<const ModelReadException *>(&error))
        return model->detail();
    return QString::fromUtf8(error.what());
}

} // namespace qv
