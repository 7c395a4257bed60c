// Plain text that wraps when it is given a width.
import QtQuick
import Baize

Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    font.weight: Font.Normal
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
