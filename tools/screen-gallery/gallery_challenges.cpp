#include "gallery_challenges.h"

#include "keep_in_view.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The winner card and the challenge card at the bottom of the view, with
// what stands above them; the sections below stay out of the picture.
void challengesShowTodayCard(QQuickItem *content)
{
    keepInView(content, u"todayList"_s, u"challenge-card"_s, {.viewShare = 0.95});
}

void challengesShowOwnRow(QQuickItem *content)
{
    keepInView(content, u"challenge-detail-list"_s, u"board-me"_s, {.viewShare = 0.95});
}

} // namespace

QList<ScreenShot> challengesShots()
{
    return {
        // The winner card over the live card, on the Today tab of every
        // layout (the desktop's Today pane holds it under the first screen).
        {u"/"_s, u"today-challenge"_s, true, true, challengesShowTodayCard, true},
        {u"/challenges"_s, {}, true, true},
        // Over, with the podium and the student among the winners.
        {u"/challenges/chl-maths-marathon"_s, u"challenge-podium"_s, true, true},
        // Running, the student twelfth: her row below the ten sent.
        {u"/challenges/chl-physics-sprint"_s, u"challenge-board-me"_s, true, true, challengesShowOwnRow},
        // Scheduled, nobody on the board yet.
        {u"/challenges/chl-neet-bio-week"_s, u"challenge-scheduled"_s, true, false},
        {u"/rewards"_s, {}, true, true},
    };
}
