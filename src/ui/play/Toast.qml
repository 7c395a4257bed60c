// A short message over the board. Touches go through it.
import QtQuick
import Baize

Rectangle {
    id: toast

    property alias text: words.text
    property real maxWidth

    objectName: "toast"
    width: Math.ceil(words.contentWidth) + 2 * Theme.margin
    height: words.height + 2 * Theme.gap
    visible: opacity > 0
    radius: Theme.sheetRadius
    color: "#eb14181b"
    border.color: Theme.line

    Label {
        id: words
        anchors.centerIn: parent
        width: toast.maxWidth - 2 * Theme.margin
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
}
