// The place of one overlay panel: dims what lies under it and slides the panel's scene in from above.
import QtQuick
import Baize

Item {
    id: slot

    required property QtObject panel
    required property string source
    readonly property real usualDimming: 0.45
    property real dimming: usualDimming
    // What a click beside the panel does.
    property var dismiss: () => App.ClosePopups()
    // 0 above the window, 1 at the open place.
    property real progress: panel.open ? 1 : 0

    anchors.fill: parent
    visible: panel.shown
    // What slides out, or lies under a popup, is no longer in the way.
    enabled: panel.open && !panel.covered

    Behavior on progress {
        enabled: slot.panel.shown
        NumberAnimation { duration: slot.panel.timeToMove * 1000; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: slot.dimming * slot.progress
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        // The second half of a double click must not dismiss what the first half opened.
        onClicked: if (slot.progress === 1) slot.dismiss()
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        id: area
        width: slot.width
        height: slot.height
        y: Math.round((slot.progress - 1) * height)
        source: slot.panel.shown ? slot.source : ""
        focus: slot.enabled
    }
}
