import QtQuick
import QtQuick.Controls
import Quorvel

// One certificate's document, full width: a bar with Back, the course's
// title and the Download PDF and Share buttons (only once a file is held),
// and below it the PDF's pages, the printable page's notice, the gone
// notice, the error view with its retry, or a spinner.
PageScaffold {
    id: root

    required property string certificateId
    property var certificate
    readonly property alias controller: viewer

    objectName: "certificateViewerScreen"
    title: viewer.courseTitle !== "" ? viewer.courseTitle : qsTr("Certificate")
    backTo: "/certificates"
    barShown: false

    CertificateViewerController {
        id: viewer
        certificateId: root.certificateId
        certificate: root.certificate
    }

    Item {
        id: bar
        objectName: "certificate-viewer-bar"
        width: parent.width
        height: 64

        QvButton {
            id: backButton
            objectName: "page-back"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            iconName: "arrow_back"
            leftPadding: 10
            rightPadding: 10
            Accessible.name: qsTr("Back")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Back")
            ToolTip.delay: 500
            onClicked: root.back()
        }
        BidiText {
            objectName: "page-title"
            anchors.left: backButton.right
            anchors.leftMargin: 8
            anchors.right: actions.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: Qv.TitleLarge
            fontWeight: 800
            maxLines: 1
            Accessible.role: Accessible.Heading
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            QvButton {
                objectName: "certificate-viewer-download"
                kind: "text"
                iconName: "download"
                enabled: viewer.canAct
                Accessible.name: qsTr("Download PDF")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Download PDF")
                ToolTip.delay: 500
                onClicked: viewer.keep()
            }
            QvButton {
                objectName: "certificate-viewer-share"
                kind: "text"
                iconName: "share"
                enabled: viewer.canAct
                Accessible.name: qsTr("Share")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Share")
                ToolTip.delay: 500
                onClicked: viewer.send()
            }
        }
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ErrorView {
            objectName: "certificate-viewer-error"
            visible: viewer.state === "error"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 520)
            error: viewer.error
            retryable: true
            router: root.router
            onRetry: viewer.retry()
        }
        Loader {
            objectName: "certificate-viewer-pdf"
            anchors.fill: parent
            active: viewer.state === "pdf"
            sourceComponent: CertificatePdfView {
                bytes: viewer.pdfBytes
                sourceName: viewer.sourceName
            }
        }
        EmptyState {
            objectName: "certificate-viewer-printable"
            visible: viewer.state === "printable"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 560)
            art: "trophy"
            title: qsTr("Printable certificate")
            body: qsTr("The PDF isn't ready yet, so the certificate opens as a printable page in your browser. Use Print → Save as PDF to keep it.")
            actionLabel: qsTr("Open printable certificate")
            onActionTriggered: viewer.openPage()
        }
        EmptyState {
            objectName: "certificate-viewer-gone"
            visible: viewer.state === "gone"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 520)
            art: "empty"
            compact: true
            title: qsTr("This certificate is no longer available.")
        }
        BusyIndicator {
            objectName: "certificate-viewer-loading"
            visible: viewer.state === "loading"
            running: visible
            anchors.centerIn: parent
            Accessible.name: qsTr("Loading")
        }
    }
}
