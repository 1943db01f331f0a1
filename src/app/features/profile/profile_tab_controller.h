#pragma once

#include "brand.h"
#include "features/profile/profile_rows.h"
#include "features/profile/sign_out.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>
#include <utility>

namespace qv {

class ChatAvailability;
class CouponsSeen;
class DataProviders;
class LocaleController;
class Router;
class SessionController;
class StudentApp;
class StudyLogController;
class VideoUploadsController;

// The profile tab ("Me"): who the student is and in which coaching, the
// three study figures, the parent line, the menu of everything personal
// with its counts, the language choice, copying the version and signing out.
// It keeps nothing of its own: every figure is made again from the
// providers whenever one of them changes, and texts in the language shown.
class ProfileTabController : public QObject, public UsesApp<ProfileTabController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString name READ name NOTIFY changed)
    // The student's phone once loaded, with its "+", "" before.
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    // The phone as the desk header shows it (middle hidden); "" before.
    Q_PROPERTY(QString shownPhone READ shownPhone NOTIFY changed)
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    // "" without a parent contact.
    Q_PROPERTY(QString parentLine READ parentLine NOTIFY changed)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY changed)
    Q_PROPERTY(bool suspended READ suspended NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(int attendance READ attendance NOTIFY changed)
    Q_PROPERTY(int average READ average NOTIFY changed)
    // A sign-in is active: the sign-out buttons show.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    // The brand's display name.
    Q_PROPERTY(QString brandName READ brandName CONSTANT)
    // The desk by-line: name, version label, maker line.
    Q_PROPERTY(QString byLine READ byLine NOTIFY changed)
    Q_PROPERTY(QList<qv::ProfileMenuGroupRow> groups READ groups NOTIFY changed)
    // The language sheet's rows, the current one ticked.
    Q_PROPERTY(QList<qv::LanguageRow> languages READ languages NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        SessionController *sessions = nullptr;
        Router *router = nullptr;
        LocaleController *locale = nullptr;
        StudyLogController *studyLog = nullptr;
        ChatAvailability *chat = nullptr;
        CouponsSeen *coupons = nullptr;
        VideoUploadsController *uploads = nullptr;
        Brand brand = Brand::builtIn();
        // The version label; none while it loads.
        std::function<std::optional<QString>()> versionLabel;
        // Today's study time as the screen time counts it (day key, seconds).
        std::function<std::pair<QString, qint64>()> studyToday;
        // Puts a text on the clipboard; shows a short message.
        std::function<void(const QString &)> copy;
        std::function<void(const QString &)> showMessage;
        SignOutSteps signOut;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit ProfileTabController(QObject *parent = nullptr);
    ~ProfileTabController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString name() const;
    QString phone() const;
    QString shownPhone() const;
    QString coachingLabel() const;
    QString parentLine() const;
    bool hasParent() const;
    bool suspended() const;
    int streak() const { return m_streak; }
    int attendance() const;
    int average() const;
    bool signedIn() const;
    QString brandName() const { return m_deps.brand.displayName; }
    QString byLine() const;
    QList<ProfileMenuGroupRow> groups() const { return m_groups; }
    QList<LanguageRow> languages() const;

    // A menu entry was tapped: a route is pushed over the home screen; the
    // sign-in page for another coaching opens; the version is copied. The
    // entries that open a sheet of the tab or check for updates come back
    // as `requested`.
    Q_INVOKABLE void activate(const QString &action);
    Q_INVOKABLE void editProfile();
    // A row of the language sheet: "" follows the system.
    Q_INVOKABLE void chooseLanguage(const QString &code);
    // The student confirmed signing out of the coaching shown when the
    // tab was last made.
    Q_INVOKABLE void signOut();
    QCoro::Task<> signOutNow();

Q_SIGNALS:
    void changed();
    // "streak", "coachings", "language" or "update".
    void requested(const QString &action);

private:
    void rebuild();
    void follow();

    Dependencies m_deps;
    int m_streak = 0;
    QList<ProfileMenuGroupRow> m_groups;
    // The sign-in that sign-out acts on.
    std::optional<SignIn> m_target;
};

} // namespace qv
