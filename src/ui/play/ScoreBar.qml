// The running time, the game's name and the score.
import QtQuick
import Baize

Rectangle {
    id: bar

    readonly property QtObject play: App.playScreen

    implicitHeight: 34
    color: Qt.alpha(Theme.deep, 0.6)

    component Figure: Label {
        height: parent.height
        color: Theme.dimText
        font.pixelSize: 14
    }

    Figure { objectName: "time"; x: Theme.gap; text: bar.play.sbTime }
    Figure { objectName: "score"; x: bar.width - width - Theme.gap; text: bar.play.sbScore }

    Label {
        anchors { fill: parent; leftMargin: 112; rightMargin: 112 }
        text: bar.play.sbName
        font { pixelSize: 15; weight: Font.DemiBold }
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
    }
}
