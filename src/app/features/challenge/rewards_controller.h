#pragma once

#include "features/challenge/challenges_rows.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class PullToRefresh;
class Router;
class StudentApp;

// The rewards screen: the prizes the student won, each as a card (coupon
// code, certificate, call, how far the coaching got in handing it over),
// and the trophies and badges again as a strip of gold tiles.
//
// Made by RewardsScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class RewardsController : public QObject, public UsesApp<RewardsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::RewardItem> rewards READ rewards NOTIFY changed)
    // Empty when no prize is a trophy or a badge: the strip takes no room.
    Q_PROPERTY(QList<qv::BadgeTileItem> badges READ badges NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        // Puts a text on the clipboard.
        std::function<void(const QString &text)> copy;
        std::function<void(const QString &text)> showMessage;
        // Where a file the backend names at a path opens from; none off the
        // backend's own origin (`AppConfig::fileAddress`).
        std::function<std::optional<QUrl>(const QString &path)> fileAddress;
        // Opens an address outside the app; false when it did not.
        std::function<QCoro::Task<bool>(QUrl address)> openLink;
    };

    explicit RewardsController(QObject *parent = nullptr);
    ~RewardsController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<RewardItem> rewards() const { return m_rewards; }
    QList<BadgeTileItem> badges() const { return m_badges; }
    bool hasValue() const;
    ErrorInfo error() const;
    bool refreshing() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // A reward's coupon code to the clipboard, then "Code copied".
    Q_INVOKABLE void copyCode(const QString &rewardId);
    // A reward's certificate, opened outside the app from the backend.
    Q_INVOKABLE void openCertificate(const QString &rewardId);
    // The empty state's button.
    Q_INVOKABLE void openChallenges();

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();
    std::optional<MyReward> rewardOf(const QString &rewardId) const;

    Dependencies m_deps;
    QList<RewardItem> m_rewards;
    QList<BadgeTileItem> m_badges;
    PullToRefresh *m_pull;
};

} // namespace qv
