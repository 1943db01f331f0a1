#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The parent's contact as the coaching keeps it.
struct ParentContact
{
    std::optional<QString> name;
    QString phone;

    static ParentContact fromJson(const QJsonObject &json);
};

// The signed-in student as the coaching knows them.
struct Student
{
    QString displayName;
    QString phone;
    // "ACTIVE" when the server gave none.
    QString status;
    std::optional<ParentContact> parent;

    static Student fromJson(const QJsonObject &json);
};

// The student's editable profile.
struct MyProfile
{
    QString name;
    QString phone;
    std::optional<QString> email;
    std::optional<QString> parentName;
    std::optional<QString> parentPhone;
    bool complete = false;
    // What the coaching still needs, in the server's words.
    QStringList missing;
    // A name change that waits for the coaching's approval.
    std::optional<QString> pendingName;
    // The name and reason of the last change the coaching turned down; none
    // unless that decision was a rejection.
    std::optional<QString> requestedName;
    std::optional<QString> reason;
    std::optional<QString> photoUrl;

    static MyProfile fromJson(const QJsonObject &json);
};

// Guardian data that a minor's checkout or consent answer carries; built by
// the form, never read from the backend.
struct GuardianInput
{
    bool minor = false;
    // Each trimmed; none when not a minor (the code also when none is asked).
    std::optional<QString> guardianName;
    std::optional<QString> guardianPhone;
    std::optional<QString> guardianCode;

    // The four fields under their own names, none as null.
    QJsonObject toJson() const;
};

// One device signed in to the account.
struct MyDevice
{
    QString deviceId;
    // "APP" when the server gave none.
    QString kind;
    // "ANDROID" when the server gave none.
    QString platform;
    std::optional<QString> deviceModel;
    std::optional<QDateTime> lastSeenAt;
    // The device making the request.
    bool thisDevice = false;

    // Signed in from a web browser.
    bool web() const;

    static MyDevice fromJson(const QJsonObject &json);
};

// The devices signed in to the account and the coaching's limit.
struct MyDevices
{
    qint64 maxDevices = 2;
    QList<MyDevice> devices;

    static MyDevices fromJson(const QJsonObject &json);
};

// The state of the student's YouTube connection.
struct MyYoutube
{
    bool available = false;
    // The client id for which Google sign-in must issue the server code.
    std::optional<QString> serverClientId;
    bool connected = false;
    // Connected once, expired since: must be made again.
    bool lapsed = false;
    std::optional<QString> channelTitle;
    std::optional<QString> email;

    static MyYoutube fromJson(const QJsonObject &json);
};

// One of the coaching's social links.
struct SocialLink
{
    // "CUSTOM" when the server gave none.
    QString kind;
    QString url;
    std::optional<QString> label;
    std::optional<QString> iconUrl;

    static SocialLink fromJson(const QJsonObject &json);
};

} // namespace qv
