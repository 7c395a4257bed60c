// The scroll bar of any Flickable: `T.ScrollBar.vertical: ThinBar {}`.
import QtQuick
import QtQuick.Templates as T
import Baize

T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: 4
    minimumSize: 0.08
    hoverEnabled: true
    visible: size < 0.999

    contentItem: Rectangle {
        radius: 2
        color: bar.pressed || bar.hovered ? Theme.dimText : Theme.pressed
    }
}
