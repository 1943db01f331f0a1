import QtQuick
import Quorvel

// One confetti burst over the space it is given: 46 pieces fly up, spread,
// turn, fall and fade over 2.6 s, then nothing is drawn.
ConfettiPainter {
    id: root

    Accessible.ignored: true

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 2600
        running: true
    }
}
