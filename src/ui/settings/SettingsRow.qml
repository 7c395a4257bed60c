// A row of the settings that leads somewhere else.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Baize

T.Button {
    id: row

    property alias iconName: icon.icon
    // Shown before the arrow, as the present choice.
    property alias image: image.name

    Layout.fillWidth: true
    implicitHeight: Math.max(52, implicitContentHeight + 12)
    horizontalPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    background: ButtonFace { button: row; radius: Theme.radius - 4 }

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon { id: icon }
        Label { Layout.fillWidth: true; text: row.text }
        Picture {
            id: image
            objectName: "image"
            visible: name !== ""
            implicitWidth: 36
            implicitHeight: 24
            radius: 4
        }
        Icon { icon: "chevron_right"; size: 18; opacity: 0.6 }
    }
}
