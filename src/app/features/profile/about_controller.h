#pragma once

#include "brand.h"
#include "features/profile/app_version.h"
#include "links/link_opener.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace qv {

class SessionController;
class StudentApp;

// One library or font the app ships with, and its licence.
struct AboutLicence
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString licence MEMBER licence CONSTANT)

public:
    QString name;
    QString licence;
};

// What the about page shows: the brand, this build's version, the active
// coaching, the maker, the terms and privacy pages, the open-source licences
// and the year for the footer. The page keeps no state of its own; the
// coaching line follows the active sign-in.
class AboutController : public QObject, public UsesApp<AboutController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QUrl logo READ logo NOTIFY changed)
    // `AppVersion::label`.
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY changed)
    // The active sign-in's coaching name, else its code; "" when nobody is
    // signed in.
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    Q_PROPERTY(QString termsUrl READ termsUrl NOTIFY changed)
    Q_PROPERTY(QString privacyUrl READ privacyUrl NOTIFY changed)
    // The year of the device's date when the page was made.
    Q_PROPERTY(int year READ year NOTIFY changed)
    // AboutLicence rows.
    Q_PROPERTY(QVariantList licences READ licences CONSTANT)

public:
    struct Dependencies
    {
        // sessionsProvider.
        SessionController *sessions = nullptr;
        Brand brand = Brand::builtIn();
        QString versionLabel = AppVersion::current().label();
        LinkOpener openLink;
        std::function<void(const QString &text)> showMessage;
        std::function<QDateTime()> clock = &QDateTime::currentDateTime;
    };

    explicit AboutController(QObject *parent = nullptr);

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString displayName() const { return m_deps.brand.displayName; }
    QUrl logo() const;
    QString versionLabel() const { return m_deps.versionLabel; }
    QString coachingLabel() const;
    // "Made by Quorvel (<the maker's address>)." in `language` ("en" or
    // "hi"; QML passes `Kit.language`), as the profile tab says it.
    Q_INVOKABLE static QString madeBy(const QString &language);
    QString termsUrl() const { return m_deps.brand.termsUrl; }
    QString privacyUrl() const { return m_deps.brand.privacyUrl; }
    int year() const { return m_year; }
    QVariantList licences() const;

    // Opens `address` outside the app; when nothing opened it and the page
    // is still there, shows the address itself, to be read and typed
    // elsewhere.
    Q_INVOKABLE void open(const QString &address);

Q_SIGNALS:
    // The dependencies arrived, or the active sign-in changed.
    void changed();

private:
    QCoro::Task<> openNow(QString address);

    Dependencies m_deps;
    int m_year = 0;
};

} // namespace qv
