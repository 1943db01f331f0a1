#pragma once

#include <QJsonObject>

#include <QCoroTask>

namespace qv {

class DeviceIdentity;

// The client record sent with every acceptance (a purchase's terms, a policy
// consent): "userAgent", "appVersion" (null when unknown) and "deviceId".
//
// `deviceMap` is the device record as sent at sign-in ("deviceId",
// "platform", "deviceModel", "appVersion", "osVersion"). The user agent reads
// "QuorvelStudent/<version> (<platform> <os>; <model>)", "?" standing for an
// unknown version or platform and nothing for an unknown system or model.
// An app version that is not text makes the record the bare
// {"userAgent": "QuorvelStudent"}.
QJsonObject clientDetailsOf(const QJsonObject &deviceMap);

// The record of this installation; the bare {"userAgent": "QuorvelStudent"}
// when the device record cannot be had. Never throws.
QCoro::Task<QJsonObject> clientDetails(DeviceIdentity &device);

} // namespace qv
