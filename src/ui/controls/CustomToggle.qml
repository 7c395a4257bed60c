// A row with a text and an on/off switch.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Switch {
    id: control

    readonly property color filledColor: "#24a58e"
    readonly property color unfilledColor: "#80ffffff"
    readonly property int speed: 100

    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(48, implicitContentHeight + 12)
    rightPadding: indicator.width + Theme.gap
    focusPolicy: Qt.TabFocus

    contentItem: Label { text: control.text }

    indicator: Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 48
        height: 28
        radius: height / 2
        color: control.checked ? control.filledColor : control.unfilledColor
        border { color: Theme.text; width: control.visualFocus ? 2 : 0 }
        Behavior on color { ColorAnimation { duration: control.speed } }

        Rectangle {
            x: control.checked ? parent.width - width - y : y
            y: 3
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            Behavior on x { NumberAnimation { duration: control.speed } }
        }
    }
}
