// A round button that is only an icon. Its text is for screen readers.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: control

    property alias iconName: icon.icon
    property alias iconSize: icon.size
    // Grows the button and its icon together.
    property real zoom: 1

    implicitWidth: Math.round(Theme.touch * zoom)
    implicitHeight: Math.round(Theme.touch * zoom)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    background: ButtonFace { button: control; radius: height / 2 }

    Icon { id: icon; anchors.centerIn: parent; size: Math.round(22 * control.zoom) }
}
