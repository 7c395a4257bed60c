// A gem and a number.
import QtQuick
import Baize

Row {
    id: count

    property alias text: number.text
    property alias color: number.color
    property int size: Theme.bodySize

    spacing: size / 4

    Icon { anchors.verticalCenter: parent.verticalCenter; icon: "gem"; size: count.size * 1.25 }
    Label {
        id: number
        anchors.verticalCenter: parent.verticalCenter
        font { pixelSize: count.size; weight: Font.Bold }
    }
}
