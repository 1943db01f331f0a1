#pragma once

#include "features/store/coupon_rows.h"
#include "links/link_opener.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <functional>

namespace qv {

class CouponsSeen;
class DataProviders;
class PullToRefresh;
class Router;
class StudentApp;

// The coupons screen: the available coupons as cards, the Refer & earn banner
// while the programme runs, the used and expired ones apart. The first time
// the loaded list is shown (`shown`), its newest coupon becomes the seen time
// that clears the new-coupons badge; a refresh on the same screen does not
// move it again.
class CouponsController : public QObject, public UsesApp<CouponsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::CouponCardRow> available READ available NOTIFY changed)
    Q_PROPERTY(QList<qv::CouponCardRow> past READ past NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The referral banner's line ("Give ₹500 off, get 10% off"); empty while
    // the programme's record is not loaded or the programme is off.
    Q_PROPERTY(QString referBanner READ referBanner NOTIFY changed)
    // "Open website" shows on active cards.
    Q_PROPERTY(bool hasWebsite READ hasWebsite CONSTANT)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        CouponsSeen *seen = nullptr;
        Router *router = nullptr;
        // Puts a text on the clipboard.
        std::function<void(const QString &text)> copy;
        std::function<void(const QString &text)> showMessage;
        // The coaching's website; "Open website" only for an https one.
        QUrl website;
        LinkOpener openLink;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit CouponsController(QObject *parent = nullptr);
    ~CouponsController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<CouponCardRow> available() const { return m_available; }
    QList<CouponCardRow> past() const { return m_past; }
    bool hasValue() const;
    ErrorInfo error() const;
    QString referBanner() const { return m_referBanner; }
    bool hasWebsite() const;
    bool refreshing() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // The loaded list is on screen: the first call marks it seen.
    Q_INVOKABLE void shown();
    // A card's code to the clipboard, then "Code copied".
    Q_INVOKABLE void copyCode(const QString &code);
    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void openReferral();

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    QList<CouponCardRow> m_available;
    QList<CouponCardRow> m_past;
    QString m_referBanner;
    bool m_markedSeen = false;
    PullToRefresh *m_pull;
};

} // namespace qv
