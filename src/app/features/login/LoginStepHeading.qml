import QtQuick
import QtQuick.Layouts
import Quorvel

// A sign-in step's title and the line that explains it.
ColumnLayout {
    id: root

    required property string title
    required property string explanation

    spacing: 14

    QvText {
        objectName: "login-step-title"
        Layout.fillWidth: true
        font: Qv.fontWith(Qv.HeadlineSmall, 0, Font.Bold)
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    QvText {
        objectName: "login-step-explanation"
        Layout.fillWidth: true
        color: Qv.muted
        text: root.explanation
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
