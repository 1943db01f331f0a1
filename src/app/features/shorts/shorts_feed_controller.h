#pragma once

#include "api/study_api.h"
#include "features/shorts/short_feed_link.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QHash>
#include <QPointer>

#include <functional>

namespace qv {

class AppLifecycle;
class MyShortsController;
class ShortIdsModel;
class ShortsSound;
class StudentApp;

// The shorts feed screen ("/shorts", "/shorts/:shortId"): which view it
// shows, the pages of its pager, the page that plays, the lead short that a
// link names when the feed does not hold it, the shorts changed on its pages,
// and the sound of every page. Made by QML with the route's `shortId`; tests
// call `use` with their own controller, sound choice and lifecycle.
class ShortsFeedController : public qv::ShortFeedLink, public UsesApp<ShortsFeedController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/shorts/short_ids_model.h")
    // The short the route names; "" for the feed from its start.
    Q_PROPERTY(QString shortId READ shortId WRITE setShortId NOTIFY shortIdChanged)
    Q_PROPERTY(View view READ view NOTIFY changed)
    // The failure the error views show.
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The ids of the shown shorts, one page each.
    Q_PROPERTY(qv::ShortIdsModel *pages READ pages CONSTANT)
    // The page the pager opens on, fixed when it is first shown.
    Q_PROPERTY(int startIndex READ startIndex NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // The page that may play: the current one while the app is in front
    // (resumed), else -1.
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY changed)

public:
    enum class View {
        Loading,
        Pager,
        // The feed failed and holds nothing: with "Try again".
        Failed,
        // The named short failed and the feed holds nothing: no retry.
        LeadFailed,
        Empty,
    };
    Q_ENUM(View)

    struct Dependencies
    {
        MyShortsController *shorts = nullptr;
        ShortsSound *sound = nullptr;
        AppLifecycle *lifecycle = nullptr;
        StudyApiSource api;
        // The name the coaching speaks under, for shorts without an author
        // of their own or a coaching name in the feed.
        std::function<QString()> coachingLabel;
    };

    explicit ShortsFeedController(QObject *parent = nullptr);
    ~ShortsFeedController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    const QString &shortId() const { return m_shortId; }
    void setShortId(const QString &shortId);
    View view() const { return m_view; }
    ErrorInfo error() const { return m_error; }
    ShortIdsModel *pages() const { return m_pages; }
    int startIndex() const { return m_startIndex; }
    int currentIndex() const { return m_currentIndex; }
    int activeIndex() const;

    // The pager settled on page `index`: it becomes the current one, and
    // from the third page from the end on the next page of shorts is asked.
    Q_INVOKABLE void pageShown(int index);
    // The error view's retry: asks the feed again.
    Q_INVOKABLE void retry();

    bool muted() const override { return m_muted; }
    std::optional<MyShort> shortById(const QString &shortId) const override;
    QString authorOf(const MyShort &shortVideo) const override;
    void changed(const MyShort &shortVideo) override;
    void toggleSound() override;

Q_SIGNALS:
    void shortIdChanged();
    void changed();

private:
    void rebuild();
    QCoro::Task<> loadLead();

    Dependencies m_deps;
    QString m_shortId;
    bool m_muted = true;
    bool m_foreground = true;
    std::optional<MyShort> m_lead;
    std::exception_ptr m_leadError;
    bool m_leadLoading = false;
    QHash<QString, MyShort> m_overrides;
    QList<MyShort> m_shown;
    View m_view = View::Loading;
    ErrorInfo m_error;
    ShortIdsModel *m_pages;
    bool m_pagerMade = false;
    int m_startIndex = 0;
    int m_currentIndex = 0;
};

} // namespace qv
