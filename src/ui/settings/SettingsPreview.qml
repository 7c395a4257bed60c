// The chosen table with two small piles in the chosen styles. The gems and the way out lie on it.
import QtQuick
import Baize

Rectangle {
    id: preview

    property real zoom: 1

    objectName: "previewArea"
    color: Theme.deep

    TablePicture { anchors.fill: parent; upright: true }
    Board { objectName: "previewCards"; anchors.fill: parent; picture: App.settingsPanel.previewCards }

    component Plate: Rectangle { radius: height / 2; color: "#73000000" }

    Plate {
        x: y
        y: Math.round(10 * preview.zoom)
        width: gems.width + Math.round(24 * preview.zoom)
        height: Math.round(32 * preview.zoom)
        GemCount {
            id: gems
            objectName: "gems"
            anchors.centerIn: parent
            text: App.settingsPanel.gems
            size: Math.round(Theme.bodySize * preview.zoom)
        }
    }

    Plate {
        x: preview.width - width - y
        y: Math.round(10 * preview.zoom)
        width: height
        height: Math.round(Theme.touch * preview.zoom)
        IconButton {
            width: parent.width
            height: parent.height
            iconSize: Math.round(22 * preview.zoom)
            objectName: "close"
            iconName: "close"
            text: Texts.get("close")
            onClicked: App.CloseSettingsPanel()
        }
    }
}
