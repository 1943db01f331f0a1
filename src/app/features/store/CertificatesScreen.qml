import QtQuick
import QtQuick.Controls
import Quorvel

// The student's certificates as cards in an adaptive grid, in the backend's
// order; the one the page was opened for picked out. Opened with `open`, the
// viewer of that certificate comes up over the list once it is drawn.
PageScaffold {
    id: root

    property string certificateId
    property bool open: false
    readonly property alias controller: certificates

    objectName: "certificatesScreen"
    title: qsTr("My certificates")

    CertificatesController {
        id: certificates
        certificateId: root.certificateId
    }

    // After the first frame, so the viewer comes up over a drawn list.
    Timer {
        running: root.open && root.certificateId !== ""
        interval: 0
        onTriggered: certificates.openAtStart()
    }

    AsyncView {
        anchors.fill: parent
        query: certificates
        heights: [132, 132]
        errorName: "certificates-error"
        router: root.router
        emptyView: Component {
            Item {
                Flickable {
                    id: emptyList
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: Math.max(height + 1, empty.y + empty.height + 40)
                    boundsBehavior: Flickable.DragOverBounds

                    EmptyState {
                        id: empty
                        objectName: "certificates-empty"
                        y: 60
                        width: parent.width
                        art: "trophy"
                        title: qsTr("No certificates yet")
                        body: qsTr("When you complete a course, the certificate your coaching issues shows here.")
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: emptyList
                    refreshing: certificates.refreshing
                    onRefreshRequested: certificates.pull()
                }
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "certificates-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: grid.height + 40
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    AdaptiveGrid {
                        id: grid
                        y: 12
                        width: list.width
                        padding: 20
                        topPadding: 0
                        gap: 12
                        minTileWidth: 340

                        Repeater {
                            model: certificates.certificates
                            delegate: CertificateCard {
                                required property certificateRow modelData
                                certificate: modelData
                                onView: certificates.view(modelData.id)
                                onDownload: certificates.download(modelData.id)
                                onShare: certificates.share(modelData.id)
                                onCopyLink: certificates.copyLink(modelData.id)
                                onShareLink: certificates.shareLink(modelData.id)
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: certificates.refreshing
                    onRefreshRequested: certificates.pull()
                }
            }
        }
    }
}
