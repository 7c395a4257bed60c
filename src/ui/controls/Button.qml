// A button with a text and perhaps an icon. `primary` marks the one most likely wanted; `flat` has no plate at rest.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: control

    property string iconName
    property bool primary: false
    readonly property color ink: primary ? Theme.inkOnAccent : Theme.text
    // Grows the button, its text and its icon together.
    property real zoom: 1

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Math.round(48 * zoom), implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Math.round(16 * zoom)
    verticalPadding: Math.round(6 * zoom)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent.enabled ? 1 : 0.4

    background: ButtonFace {
        button: control
        radius: Math.round(Theme.radius * control.zoom)
        restColor: control.flat ? "transparent" : Theme.raised

        Rectangle {
            anchors { fill: parent; margins: parent.border.width }
            visible: control.primary
            radius: parent.radius - parent.border.width
            color: Qt.lighter(Theme.accent, control.down ? 0.88 : control.hovered ? 1.08 : 1)
        }
    }

    contentItem: Item {
        id: content

        readonly property int iconRoom: control.iconName ? icon.width + Math.round(10 * control.zoom) : 0

        implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
        implicitHeight: label.implicitHeight

        Icon {
            id: icon
            x: Math.round((content.width - content.iconRoom - label.contentWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            icon: control.iconName
            size: Math.round(22 * control.zoom)
            tint: control.primary ? control.ink : "transparent"
        }

        Label {
            id: label
            x: content.iconRoom
            width: content.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.ink
            font { pixelSize: Math.round(Theme.bodySize * control.zoom); weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
