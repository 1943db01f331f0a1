#pragma once

#include "features/live_room/live_room_controller.h"
#include "live_test/live_test_clock.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace qv {

class LiveFloatingMessages;
class StudentApp;

// What the live-class page's layout holds beside the room: full screen, the
// side chat of full screen, the details shown in the panel, the mark of the
// messages seen and the floating messages with their timer. New messages of
// others float over the full-screen video for 6 s after the latest one when
// the student chose so and the side chat is closed. A room that turns
// unavailable leaves full screen right after it is drawn without it.
class LiveRoomLayoutState : public QObject, public UsesApp<LiveRoomLayoutState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/live_room/live_floating_messages.h")
    Q_PROPERTY(
        qv::LiveRoomController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY changed)
    Q_PROPERTY(bool detailsShown READ detailsShown NOTIFY changed)
    Q_PROPERTY(bool floatingShown READ floatingShown NOTIFY changed)
    // The messages of others that came since the chat was last in sight.
    Q_PROPERTY(int unread READ unread NOTIFY changed)
    // The student's choice to see floating messages; null without an app.
    Q_PROPERTY(qv::LiveFloatingMessages *floating READ floating CONSTANT)
    // The window the page is in, and whether it counts as wide.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(Arrangement arrangement READ arrangement NOTIFY changed)
    Q_PROPERTY(double sidePanelWidth READ sidePanelWidth NOTIFY changed)
    Q_PROPERTY(double fullChatWidth READ fullChatWidth NOTIFY changed)
    Q_PROPERTY(double floatingWidth READ floatingWidth NOTIFY changed)

public:
    enum class Arrangement { Plain, Full, Row, Column };
    Q_ENUM(Arrangement)

    struct Dependencies
    {
        // The room's clock, for the floating timer; must outlive this.
        LiveTestClock *clock = nullptr;
        LiveFloatingMessages *floating = nullptr;
    };

    using QObject::QObject;
    ~LiveRoomLayoutState() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    LiveRoomController *controller() const { return m_controller; }
    void setController(LiveRoomController *controller);
    bool unavailable() const;
    bool fullScreen() const { return m_full; }
    bool chatOpen() const { return m_chatOpen; }
    bool detailsShown() const { return m_detailsShown; }
    bool floatingShown() const { return m_floatingShown; }
    int unread() const;
    LiveFloatingMessages *floating() const { return m_deps.floating; }

    double windowWidth() const { return m_width; }
    void setWindowWidth(double width);
    double windowHeight() const { return m_height; }
    void setWindowHeight(double height);
    bool wide() const { return m_wide; }
    void setWide(bool wide);
    Arrangement arrangement() const;
    double sidePanelWidth() const;
    double fullChatWidth() const;
    double floatingWidth() const;

    // Entering or leaving clears the side chat and the floating messages.
    // The room being unavailable keeps full screen off.
    Q_INVOKABLE void setFull(bool on);
    Q_INVOKABLE void toggleFull();
    // Opening the side chat hides the floating messages.
    Q_INVOKABLE void setChatOpen(bool open);
    Q_INVOKABLE void toggleDetails();
    // A key pressed on the page; true when it was taken.
    Q_INVOKABLE bool key(int key, bool inTextField);
    // `item` edits text: a text input or editor that is not read-only.
    Q_INVOKABLE bool editsText(QObject *item) const;

Q_SIGNALS:
    void changed();
    void controllerChanged();

private:
    void roomChanged();
    void markSeen();
    void hideFloating();

    Dependencies m_deps;
    QPointer<LiveRoomController> m_controller;
    QMetaObject::Connection m_watch;
    std::unique_ptr<LiveTestTimer> m_floatingTimer;
    bool m_full = false;
    bool m_chatOpen = false;
    bool m_detailsShown = false;
    bool m_floatingShown = false;
    int m_seen = 0;
    int m_lastIncoming = 0;
    double m_width = 0;
    double m_height = 0;
    bool m_wide = false;
};

} // namespace qv
