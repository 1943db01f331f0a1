import QtQuick
import QtQuick.Controls
import Quorvel

// The Today tab: the student's overview of the day at the active coaching,
// one list on a narrow window and a header over two columns on a wide one.
// A pull refreshes it. `tabRequested` asks the home screen for another tab.
Item {
    id: root

    signal tabRequested(int tab)
    readonly property alias controller: today
    readonly property bool wide: Adaptive.isWide

    objectName: "todayTab"

    TodayController {
        id: today
    }

    Flickable {
        id: list
        objectName: "todayList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: body
            width: list.width
            sourceComponent: root.wide ? wideLayout : narrowLayout
        }
    }

    PullRefresh {
        anchors.fill: parent
        flickable: list
        refreshing: today.refreshing
        onRefreshRequested: today.refresh()
    }

    // A test not yet started is asked about before its attempt opens.
    StartSheet {
        id: startSheet
        test: today.asked
        onConfirmed: testId => today.startTest(testId)
    }
    Connections {
        target: today
        function onStartAsked() {
            startSheet.open();
        }
    }

    Component {
        id: narrowLayout
        TodayNarrow {
            controller: today
            onTabRequested: tab => root.tabRequested(tab)
        }
    }
    Component {
        id: wideLayout
        TodayWide {
            controller: today
            onTabRequested: tab => root.tabRequested(tab)
        }
    }
}
