// The background of a button: shows hover, press and keyboard focus.
import QtQuick
import QtQuick.Templates as T
import Baize

Rectangle {
    required property T.AbstractButton button
    property color restColor: "transparent"

    radius: Theme.radius
    color: button.down ? Theme.pressed : button.hovered ? Theme.hovered : restColor
    border.color: Theme.text
    border.width: button.visualFocus ? 2 : 0
}
