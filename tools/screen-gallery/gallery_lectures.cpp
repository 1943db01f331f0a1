/*
 * Lists the pictures of the lectures pages. The last one needs a step of its own: it clicks the
 * button for a new lecture, waits for the topic field and fills it. A wait that runs out after ten
 * seconds is not reported, and its step is skipped.
 */
#include "gallery_lectures.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The newest shown item named `name` under `content`.
QQuickItem *lecturesShownItem(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
    // Walked from the back, since the item added last stands last among its siblings.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// Opens "I want to teach" and writes a topic, as the student would.
void openLectureSheet(QQuickItem *content)
{
    (void)QTest::qWaitFor(
        [content] { return lecturesShownItem(content, u"lecture-new"_s) != nullptr; }, 10000);
    if (QQuickItem *button = lecturesShownItem(content, u"lecture-new"_s))
        QMetaObject::invokeMethod(button, "clicked");
    (void)QTest::qWaitFor(
        [content] { return lecturesShownItem(content, u"lecture-topic"_s) != nullptr; }, 10000);
    if (QQuickItem *topic = lecturesShownItem(content, u"lecture-topic"_s))
        topic->setProperty("text", u"Projectile motion in two steps"_s);
}

} // namespace

QList<ScreenShot> lecturesShots()
{
    // The sheet covers the same route as the plain list before it.
    return {
        {u"/lectures/lec-asha-vectors/record"_s, u"lecture-recorder"_s, true, false},
        {u"/lectures"_s, u"lectures"_s, true, true},
        {u"/lectures"_s, u"lectures-sheet"_s, true, false, openLectureSheet},
    };
}
