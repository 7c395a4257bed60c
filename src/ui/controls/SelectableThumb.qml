// A choice tile: a picture in a frame that lights up while it is `checked`, a caption, and perhaps a cost in gems.
import QtQuick
import QtQuick.Templates as T
import Baize

T.AbstractButton {
    id: thumb

    property alias image: image.name
    property alias asynchronous: image.asynchronous
    // The picture's width over its height.
    property real aspect: 1
    // Shows the picture on the white of a card.
    property bool onPaper: false
    property int costInGems: 0
    readonly property color selectedColor: Theme.accent
    readonly property color deselectedColor: "#80ffffff"
    readonly property int speed: 100
    // Grows the frame, the caption and the cost together.
    property real zoom: 1
    readonly property int imagePadding: Math.round(6 * zoom)

    implicitHeight: highlight.height + label.height + 4
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.RadioButton

    Rectangle {
        id: highlight
        width: thumb.width
        height: Math.round((width - 2 * thumb.imagePadding) / thumb.aspect) + 2 * thumb.imagePadding
        radius: Math.round(Theme.radius * thumb.zoom)
        color: thumb.down || thumb.visualFocus ? Theme.pressed
            : thumb.hovered && thumb.enabled ? Theme.hovered : Theme.sunken
        border { color: thumb.checked ? thumb.selectedColor : thumb.deselectedColor; width: thumb.checked ? 3 : 1 }
        Behavior on border.color { ColorAnimation { duration: thumb.speed } }

        Rectangle {
            anchors { fill: parent; margins: thumb.imagePadding }
            visible: thumb.onPaper || thumb.costInGems > 0
            // Grey under a faded picture, so that the panel's colour does not tint it.
            color: thumb.onPaper ? "white" : "#484848"
            radius: highlight.radius - thumb.imagePadding
        }

        Picture {
            id: image
            anchors { fill: parent; margins: thumb.imagePadding * (thumb.onPaper ? 3 : 1) }
            radius: thumb.onPaper ? 0 : highlight.radius - thumb.imagePadding
            opacity: thumb.costInGems > 0 ? 0.6 : 1
        }

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -3 }
            visible: thumb.costInGems > 0
            width: cost.width + Math.round(12 * thumb.zoom)
            height: Math.round(22 * thumb.zoom)
            radius: height / 2
            color: Qt.darker(Theme.deep, 1.4)

            GemCount {
                id: cost
                objectName: "cost"
                anchors.centerIn: parent
                text: thumb.costInGems
                size: Math.round(Theme.smallSize * thumb.zoom)
                color: thumb.enabled ? Theme.accent : Theme.dimText
            }
        }
    }

    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: thumb.text
        color: thumb.checked ? Theme.accent : Theme.dimText
        font { pixelSize: Math.round(Theme.smallSize * thumb.zoom); weight: thumb.checked ? Font.Bold : Font.Medium }
        height: Math.round(20 * thumb.zoom)
        horizontalAlignment: Text.AlignHCenter
    }
}
