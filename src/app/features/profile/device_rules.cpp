#include "features/profile/device_rules.h"

using namespace Qt::StringLiterals;

namespace qv::devices {

namespace {

QString devicesText(Language language, const char *source)
{
    return textIn(language, "qv::Devices", source);
}

} // namespace

DeviceSort sortOf(const MyDevice &device)
{
    if (device.web())
        return DeviceSort::Web;
    if (device.platform == u"IOS"_s)
        return DeviceSort::IPhone;
    if (device.platform == u"ANDROID"_s)
        return DeviceSort::Android;
    if (device.platform == u"LINUX"_s || device.platform == u"MACOS"_s || device.platform == u"WINDOWS"_s)
        return DeviceSort::Computer;
    return DeviceSort::Other;
}

QString deviceName(const MyDevice &device, Language language)
{
    const QString model = device.deviceModel.value_or(QString()).trimmed();
    if (!model.isEmpty())
        return model;
    // A computer that names no model is still a computer, not an old phone
    // app.
    if (sortOf(device) == DeviceSort::Computer)
        return platformLabel(device, language);
    return device.web() ? devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Web portal"))
                        : devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Older app"));
}

QString platformLabel(const MyDevice &device, Language language)
{
    switch (sortOf(device)) {
    case DeviceSort::Web:
        return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Web portal"));
    case DeviceSort::IPhone:
        return u"iPhone"_s;
    case DeviceSort::Android:
        return u"Android"_s;
    case DeviceSort::Computer:
        if (device.platform == u"MACOS"_s)
            return u"Mac"_s;
        if (device.platform == u"WINDOWS"_s)
            return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Windows computer"));
        return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Linux computer"));
    case DeviceSort::Other:
        break;
    }
    return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Other device"));
}

QString iconOf(const MyDevice &device)
{
    const DeviceSort sort = sortOf(device);
    return sort == DeviceSort::Web || sort == DeviceSort::Computer ? u"computer"_s : u"smartphone"_s;
}

QString thisDeviceLabel(const MyDevice &device, Language language)
{
    if (sortOf(device) == DeviceSort::Computer)
        return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "This computer"));
    return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "This phone"));
}

QString limitText(qint64 maxDevices, Language language)
{
    const QString count = maxDevices == 1
        ? devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "1 device"))
        : devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "%1 devices")).arg(maxDevices);
    //: %1 is the count phrase ("2 devices").
    return devicesText(language,
        QT_TRANSLATE_NOOP("qv::Devices",
            "Your coaching allows %1 at a time. Signing in on another one signs out the device you used "
            "least recently."))
        .arg(count);
}

QString signOutTitle(const MyDevice &device, Language language)
{
    //: %1 is the device's name.
    return devicesText(language, QT_TRANSLATE_NOOP("qv::Devices", "Sign out %1?"))
        .arg(deviceName(device, language));
}

} // namespace qv::devices
