// Plain text that wraps when it is given a width.
import QtQuick
import Baize

Text {
    // Grows the usual size of the text; a label that sets its own size grows that by hand.
    property real zoom: 1

    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Math.round(Theme.bodySize * zoom)
    font.weight: Font.Normal
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
