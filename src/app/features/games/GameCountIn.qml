import QtQuick
import Quorvel

// The count-in's number, large and centred; each new number pops in from
// 1.6 times its size.
QvText {
    id: root
    objectName: "game-countdown"

    required property int count

    text: count
    color: "white"
    textStyle: Qv.DisplaySmall
    fontSize: 96
    fontWeight: Font.Black
    Accessible.role: Accessible.StaticText

    onCountChanged: {
        if (Qv.reducedMotion)
            return;
        pop.restart();
    }
    onVisibleChanged: {
        if (visible && !Qv.reducedMotion)
            pop.restart();
    }

    NumberAnimation on scale {
        id: pop
        running: false
        from: 1.6
        to: 1
        duration: 400
        easing.type: Easing.OutBack
    }
}
