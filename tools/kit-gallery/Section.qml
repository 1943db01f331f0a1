import QtQuick
import Quorvel

// A captioned group of samples.
Column {
    property string caption
    default property alias content: inner.data
    property alias contentSpacing: inner.spacing

    spacing: 8

    Overline {
        text: parent.caption
        color: Qv.muted
    }
    Column {
        id: inner
        spacing: 12
    }
}
