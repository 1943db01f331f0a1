#pragma once

#include "api/push_target.h"
#include "features/home/home_rows.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace qv {

class DataProviders;
class ScreenTimeController;
class StudentApp;

// The home banners' carousel: the coaching's banners ({id, imageUrl (made
// absolute against the backend), title,
// body, buttonText}), the page shown, the move to the next page every 5 s
// while there are two or more, the carousel is on screen and not held, the
// views and taps counted, and a tap's target opened.
//
// It moves on `kMovesPerView` times each time it comes into view, then rests
// (a swipe still moves it): each move slides the pages, which redraws the
// window for every frame of the slide, and a page left alone draws nothing.
// Banners read again (a new language) bring no new moves.
//
// The timer follows the number of banners: it is started again whenever
// that number changes, so it never moves to a page that is gone.
class HomeBannersController : public QObject, public UsesApp<HomeBannersController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::HomeBannerRow> banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(int count READ count NOTIFY bannersChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    // A pointer is down on the carousel.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)
    // The carousel is on screen.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The auto-advance timer runs: the carousel has moves left.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int kMovesPerView = 3;

    using OpenTarget = std::function<void(PushTarget)>;
    // A picture's address as the backend gave it, made absolute.
    using Resolve = std::function<QUrl(const QString &)>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        ScreenTimeController *screenTime = nullptr;
        OpenTarget openTarget;
        Resolve resolve;
    };

    explicit HomeBannersController(QObject *parent = nullptr);
    ~HomeBannersController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<HomeBannerRow> banners() const { return m_banners; }
    int count() const { return int(m_banners.size()); }
    int current() const { return m_current; }
    void setCurrent(int current);
    bool held() const { return m_held; }
    void setHeld(bool held);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool running() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    // Counts the view of the banner shown (once per banner between resumes).
    Q_INVOKABLE void seen();
    // Counts the tap and opens the banner's target (home without one).
    Q_INVOKABLE void tap(int index);

    // One tick of the timer: the next page unless held or hidden; after the
    // last move of this view the timer stops.
    void tick();

Q_SIGNALS:
    void bannersChanged();
    void currentChanged();
    void heldChanged();
    void activeChanged();
    void runningChanged();
    // Move (animated) to `page`.
    void advance(int page);

private:
    void rebuild();
    void run();

    Dependencies m_deps;
    QTimer m_timer;
    QList<HomeBannerRow> m_banners;
    QList<PushTarget> m_targets;
    int m_current = 0;
    int m_movesLeft = kMovesPerView;
    bool m_held = false;
    bool m_active = false;
};

} // namespace qv
