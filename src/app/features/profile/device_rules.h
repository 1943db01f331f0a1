#pragma once

#include "api/profile_models.h"
#include "ui/kit_language.h"

#include <QString>

// The devices page: a device's name, what kind of device it is and the
// coaching's limit, in either language.
namespace qv::devices {

// What a device is, for its label, icon and pill.
enum class DeviceSort { Web, IPhone, Android, Computer, Other };

// Web first (its kind or platform says "WEB"), then the platform: "IOS",
// "ANDROID", the desktop systems ("LINUX", "MACOS", "WINDOWS"), anything
// else.
DeviceSort sortOf(const MyDevice &device);
// The trimmed model, else "Web portal" for a web device, the platform's
// label for a computer ("Linux computer"), else "Older app".
QString deviceName(const MyDevice &device, Language language);
// "Web portal", "iPhone", "Android", "Linux computer", "Mac", "Windows
// computer", or "Other device".
QString platformLabel(const MyDevice &device, Language language);
// A computer for web and desktop devices, a phone otherwise.
QString iconOf(const MyDevice &device);
// "This phone", or "This computer" on a computer.
QString thisDeviceLabel(const MyDevice &device, Language language);
// "Your coaching allows 2 devices at a time. …".
QString limitText(qint64 maxDevices, Language language);
// "Sign out <name>?".
QString signOutTitle(const MyDevice &device, Language language);

} // namespace qv::devices
