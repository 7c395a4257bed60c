// One line of typed text, with a placeholder and perhaps an icon.
import QtQuick
import QtQuick.Templates as T
import Baize

T.TextField {
    id: field

    property string iconName
    // Grows the field, its text and its icon together.
    property real zoom: 1

    implicitWidth: Math.round(200 * zoom)
    implicitHeight: Math.round(48 * zoom)
    leftPadding: Math.round((iconName ? 44 : 14) * zoom)
    rightPadding: Math.round(14 * zoom)
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.inkOnAccent
    selectByMouse: true
    font { family: Theme.font; pixelSize: Math.round(Theme.bodySize * zoom); weight: Font.Normal }

    // It does not blink, so that a still screen draws no frame.
    cursorDelegate: Rectangle { width: 2; color: Theme.accent; visible: field.activeFocus }

    background: Rectangle {
        radius: Math.round(Theme.radius * field.zoom)
        color: Theme.sunken
        border.color: field.activeFocus ? Theme.accent : Theme.line

        Icon { x: Math.round(14 * field.zoom); anchors.verticalCenter: parent.verticalCenter; icon: field.iconName; size: Math.round(20 * field.zoom); opacity: 0.6 }

        Label {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: !field.text && !field.preeditText
            text: field.placeholderText
            zoom: field.zoom
            color: Theme.faintText
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
    }
}
