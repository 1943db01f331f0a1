#pragma once

#include "api/profile_models.h"
#include "api/store_models.h"
#include "json/json_text.h"

#include <QJsonObject>

namespace qv {

// The record a purchase carries to say what the student accepted, with its
// thirteen keys always present and in the backend's order:
// "termsRevision", "acceptTerms", "promotionRevision", "allowPromotion",
// "communicationRevision", "allowCommunication", "minor", "guardianName",
// "guardianPhone", "guardianCode", "userAgent", "appVersion", "deviceId".
// A policy the terms lack sends a null revision (its tick is sent anyway);
// whatever the guardian input or the client record lacks is null. Checks
// nothing: whether the ticks and the guardian block suffice is the owner's.
jsonText::Object purchaseAcceptance(const CheckoutTerms &terms, bool acceptTerms, bool allowPromotion,
    bool allowCommunication, const QJsonObject &client, const GuardianInput &guardian);

} // namespace qv
