// A round button that is only an icon. Its text is for screen readers.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: control

    property alias iconName: icon.icon
    property alias iconSize: icon.size

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    background: ButtonFace { button: control; radius: height / 2 }

    Icon { id: icon; anchors.centerIn: parent; size: 22 }
}
