// An icon on a round plate, above a centred text.
import QtQuick
import QtQuick.Layouts
import Baize

Item {
    property alias icon: icon.icon
    property alias text: label.text
    property alias textColor: label.color

    Layout.fillWidth: true
    implicitHeight: label.y + label.implicitHeight

    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        // A low window needs the room for the buttons.
        visible: Window.height >= 480
        implicitWidth: 76
        implicitHeight: 76
        radius: height / 2
        color: Theme.sunken

        Icon { id: icon; anchors.centerIn: parent; size: 40; tint: Theme.accent }
    }

    Label {
        id: label
        y: plate.visible ? plate.height + Theme.gap : 0
        width: parent.width
        color: Theme.dimText
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
    }
}
