import QtQuick
import Quorvel

// "You're in!": laid over the store course page once a purchase completed.
// "Start learning" opens the course in place of every page behind it.
Rectangle {
    id: root

    // Where "Start learning" goes: the course's page.
    required property string coursePath
    required property string courseTitle
    property Router router

    objectName: "purchase-done"
    color: Qv.navy

    Aurora {
        anchors.fill: parent
        radius: 0
    }
    Confetti {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 16

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "trophy"
            size: 200
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("You're in!")
            textStyle: Qv.DisplaySmall
            color: "white"
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("%1 is now yours. Everything is ready in Courses.").arg(root.courseTitle)
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    QvButton {
        objectName: "start-learning"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        text: qsTr("Start learning")
        iconName: "play_arrow"
        fill: Qv.mint
        labelColor: Qv.navy
        onClicked: {
            if (root.router)
                root.router.go(root.coursePath);
        }
    }
}
