// An icon on a round plate, above a centred text.
import QtQuick
import QtQuick.Layouts
import Baize

Item {
    id: emblem

    property alias icon: icon.icon
    property alias text: label.text
    property alias textColor: label.color
    property real zoom: 1

    Layout.fillWidth: true
    implicitHeight: label.y + label.implicitHeight

    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        // A low window needs the room for the buttons.
        visible: Window.height >= 480
        implicitWidth: Math.round(76 * emblem.zoom)
        implicitHeight: Math.round(76 * emblem.zoom)
        radius: height / 2
        color: Theme.sunken

        Icon { id: icon; anchors.centerIn: parent; size: Math.round(40 * emblem.zoom); tint: Theme.accent }
    }

    Label {
        id: label
        y: plate.visible ? plate.height + Math.round(Theme.gap * emblem.zoom) : 0
        width: parent.width
        zoom: emblem.zoom
        color: Theme.dimText
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
    }
}
