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
    property real zoom: 1

    Layout.fillWidth: true
    implicitHeight: Math.max(Math.round(52 * zoom), implicitContentHeight + Math.round(12 * zoom))
    horizontalPadding: Math.round(12 * zoom)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    background: ButtonFace { button: row; radius: Math.round((Theme.radius - 4) * row.zoom) }

    contentItem: RowLayout {
        spacing: Math.round(Theme.gap * row.zoom)

        Icon { id: icon; size: Math.round(24 * row.zoom) }
        Label { Layout.fillWidth: true; text: row.text; font.pixelSize: Math.round(Theme.bodySize * row.zoom) }
        Picture {
            id: image
            objectName: "image"
            visible: name !== ""
            implicitWidth: Math.round(36 * row.zoom)
            implicitHeight: Math.round(24 * row.zoom)
            radius: Math.round(4 * row.zoom)
        }
        Icon { icon: "chevron_right"; size: Math.round(18 * row.zoom); opacity: 0.6 }
    }
}
