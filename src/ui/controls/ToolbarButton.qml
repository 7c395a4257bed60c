// A child of a Toolbar: an icon over a label. One that is not `available` only looks so; its controller decides.
import QtQuick
import Baize

Item {
    id: button

    property alias iconName: icon.icon
    property alias text: label.text
    property bool available: true
    // Off for a child that only shows something.
    property bool pressable: true
    property bool primary: false
    property bool hovered: bar.hoveredButton === button
    property bool pressed: hovered && bar.pressed
    readonly property Item bar: parent.bar

    width: bar.cellWidth
    height: bar.cellHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        anchors { fill: parent; margins: 4 }
        visible: button.primary || button.available && button.pressable && button.hovered
        radius: Theme.radius
        color: button.primary ? Qt.lighter(Theme.accent, button.hovered ? 1.08 : 1)
            : button.pressed ? Theme.pressed : Theme.raised
    }

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((button.height - height - label.height) / 2)
        size: 26
        tint: button.primary ? Theme.inkOnAccent : "transparent"
        opacity: button.available ? 1 : 0.5
    }

    Label {
        id: label
        anchors { top: icon.bottom; left: parent.left; right: parent.right; leftMargin: 7; rightMargin: 7 }
        height: 20
        color: button.primary ? Theme.inkOnAccent : button.available ? Theme.text : "#808080"
        font { pixelSize: Theme.smallSize; weight: Font.Medium }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
    }
}
