// A row with a text and an on/off switch.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Switch {
    id: control

    readonly property color filledColor: "#24a58e"
    readonly property color unfilledColor: "#80ffffff"
    readonly property int speed: 100
    // Grows the text, the switch and the row together.
    property real zoom: 1

    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(Math.round(48 * zoom), implicitContentHeight + Math.round(12 * zoom))
    rightPadding: indicator.width + Math.round(Theme.gap * zoom)
    focusPolicy: Qt.TabFocus

    contentItem: Label { text: control.text; font.pixelSize: Math.round(Theme.bodySize * control.zoom) }

    indicator: Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.round(48 * control.zoom)
        height: Math.round(28 * control.zoom)
        radius: height / 2
        color: control.checked ? control.filledColor : control.unfilledColor
        border { color: Theme.text; width: control.visualFocus ? 2 : 0 }
        Behavior on color { ColorAnimation { duration: control.speed } }

        Rectangle {
            x: control.checked ? parent.width - width - y : y
            y: Math.round(3 * control.zoom)
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            Behavior on x { NumberAnimation { duration: control.speed } }
        }
    }
}
