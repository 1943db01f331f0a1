import QtQuick
import QtQuick.Controls
import Quorvel

// One submitted attempt ("/result/:attemptId"): the header, the analysis when
// the backend has one, "My progress", and the review of every question,
// filtered to all, wrong or skipped ones. The header carries Back.
Rectangle {
    id: root

    required property string attemptId
    readonly property alias controller: result
    property Router router: StudentApp.router

    function back() {
        root.router.back("/");
    }

    objectName: "resultScreen"
    color: Qv.canvas

    ResultController {
        id: result
        attemptId: root.attemptId
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible
        onActivated: root.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.back()
    }

    AsyncView {
        id: view
        anchors.fill: parent
        query: result.result
        router: root.router
        loadingView: Component {
            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    running: true
                    Accessible.name: qsTr("Loading")
                }
            }
        }
        delegate: pageComponent
    }
    GlassButton {
        objectName: "result-error-back"
        x: 16
        y: 16
        visible: view.kind === "error"
        icon: "arrow_back_rounded"
        tooltip: qsTr("Back")
        onTapped: root.back()
    }

    Component {
        id: pageComponent
        Flickable {
            id: page
            objectName: "result-page"
            contentHeight: content.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: content
                width: page.width
                spacing: 16

                ResultHero {
                    width: parent.width
                    hero: result.hero
                    onBack: root.back()
                }
                Column {
                    x: Math.max(16, (page.width - 760) / 2)
                    width: Math.min(page.width - 32, 760)
                    spacing: 14

                    Loader {
                        objectName: "analysis"
                        width: parent.width
                        active: result.hasAnalysis
                        visible: active
                        sourceComponent: AnalysisSections {
                            width: parent ? parent.width : 0
                            analysis: result.analysis
                            onOpenRoute: route => result.openRoute(route)
                        }
                    }
                    QvButton {
                        objectName: "my-progress"
                        kind: "text"
                        iconName: "show_chart_rounded"
                        text: qsTr("My progress")
                        Accessible.name: text
                        onClicked: result.openProgress()
                    }
                    QvText {
                        text: qsTr("Review")
                        textStyle: Qv.TitleLarge
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    SegmentedTabs {
                        objectName: "review-filter"
                        width: parent.width
                        labels: result.filterLabels
                        index: result.filter
                        onChanged: index => result.filter = index
                    }
                    EmptyState {
                        objectName: "review-empty"
                        visible: result.review.length === 0
                        width: parent.width
                        art: "trophy"
                        title: qsTr("Nothing here")
                        compact: true
                    }
                    Repeater {
                        model: result.review
                        delegate: Entrance {
                            required property reviewEntry modelData
                            width: parent.width
                            QuestionReview {
                                entry: modelData
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 40
                    }
                }
            }
        }
    }
}
