// A toolbar button that is there only while it applies. It swallows presses until it has faded, so that one tap too
// many does not land on a neighbour.
import QtQuick
import Baize

ToolbarButton {
    id: offer

    property bool applies: false

    signal taken

    z: applies ? 1 : 0
    opacity: applies ? 1 : 0
    visible: opacity > 0
    hovered: pointer.containsMouse
    pressed: pointer.pressed

    Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutQuint } }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: if (offer.applies) offer.taken()
    }
}
