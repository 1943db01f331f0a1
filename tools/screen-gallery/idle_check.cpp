#include "idle_check.h"

#include "features/home/home_banners_controller.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using qvtest::kAloneFor;
using qvtest::kIdleFrames;

// A page's one-off motion is over within this time from when it has loaded:
// entrances and count-ups, a decoration that plays a few times and rests, a
// bar that slides away a while after the page opens, content that comes
// later (a card whose query answers after the page's own), a banner
// carousel's few moves (made at once, see restBanners). Until then it may
// draw.
constexpr auto kMotionWithin = 20000ms;
// Calm: no more than the idle rate of frames over half a second.
constexpr auto kCalmSpan = 500ms;
constexpr int kCalmFrames = 2;

// The banner carousels under `item`.
void findBanners(const QQuickItem *item, QList<qv::HomeBannersController *> &found)
{
    for (QObject *child : item->children()) {
        if (auto *banners = qobject_cast<qv::HomeBannersController *>(child))
            found.append(banners);
    }
    for (const QQuickItem *child : item->childItems())
        findBanners(child, found);
}

// Makes the moves a banner carousel has left at once, as its timer would 5 s
// apart (too far apart for the frames to tell that it has not rested yet):
// false when one still runs after them.
bool restBanners(const QQuickItem *item)
{
    QList<qv::HomeBannersController *> carousels;
    findBanners(item, carousels);
    for (qv::HomeBannersController *banners : carousels) {
        for (int move = 0; banners->running() && move < qv::HomeBannersController::kMovesPerView; ++move)
            banners->tick();
        if (banners->running())
            return false;
    }
    return true;
}

} // namespace

bool staysQuietLeftAlone(
    QQuickView &view, const qvtest::FrameCounter &frames, const ScreenShot &shot, QString &report)
{
    if (!shot.drawsWhileAlone.isEmpty()) {
        report = u"frames not counted: "_s + shot.drawsWhileAlone;
        return true;
    }
    QElapsedTimer loaded;
    loaded.start();
    const auto left
        = [&] { return std::max(kMotionWithin - std::chrono::milliseconds(loaded.elapsed()), kCalmSpan); };
    for (;;) {
        if (!restBanners(view.contentItem())) {
            report
                = u"keeps moving its banners after %1 moves"_s.arg(qv::HomeBannersController::kMovesPerView);
            return false;
        }
        const bool calmed = frames.waitUntilCalm(kCalmFrames, kCalmSpan, left());
        const int drawn = frames.framesWhileAlone(kAloneFor, kIdleFrames);
        if (drawn <= kIdleFrames) {
            report = u"%1 frames in %2 ms left alone"_s.arg(drawn).arg(kAloneFor.count());
            return true;
        }
        // A one-off change that began while the frames were counted (the
        // reader's bars sliding away 3 s after it opens, banners that came
        // late) is counted again once it is over; what goes on drawing is not
        // over in time.
        if (!calmed || loaded.elapsed() >= kMotionWithin.count()) {
            report = u"keeps drawing: more than %1 frames in %2 ms left alone, %3 ms after it loaded"_s
                         .arg(kIdleFrames)
                         .arg(kAloneFor.count())
                         .arg(loaded.elapsed());
            return false;
        }
    }
}
