// A game's own text on the board, black or red on a pale plate that stands out from every table.
import QtQuick
import Baize

Rectangle {
    id: plate

    property var label
    // The size of a board unit.
    property real unit: 1

    width: Math.max(height, Math.ceil(words.width + 14 * unit), label.isButton ? Math.round(112 * unit) : 0)
    height: label.isButton ? Math.round(48 * unit) : Math.ceil(words.height + 6 * unit)
    radius: (label.isButton ? 12 : 7) * unit
    color: label.isButton ? Theme.accent : "#f6f1e4"
    border.color: Theme.sunken

    Label {
        id: words
        anchors.centerIn: parent
        text: plate.label.text
        color: plate.label.red ? "red" : "black"
        font.pixelSize: Math.max(12, Math.round((plate.label.isButton ? 20 : 16) * plate.unit))
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }
}
