// One line of typed text, with a placeholder and perhaps an icon.
import QtQuick
import QtQuick.Templates as T
import Baize

T.TextField {
    id: field

    property string iconName

    implicitWidth: 200
    implicitHeight: 48
    leftPadding: iconName ? 44 : 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.inkOnAccent
    selectByMouse: true
    font { family: Theme.font; pixelSize: Theme.bodySize; weight: Font.Normal }

    // It does not blink, so that a still screen draws no frame.
    cursorDelegate: Rectangle { width: 2; color: Theme.accent; visible: field.activeFocus }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.sunken
        border.color: field.activeFocus ? Theme.accent : Theme.line

        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; icon: field.iconName; size: 20; opacity: 0.6 }

        Label {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: !field.text && !field.preeditText
            text: field.placeholderText
            color: Theme.faintText
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
    }
}
