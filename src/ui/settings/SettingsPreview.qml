// The chosen table with two small piles in the chosen styles. The gems and the way out lie on it.
import QtQuick
import Baize

Rectangle {
    id: preview

    objectName: "previewArea"
    color: Theme.deep

    TablePicture { anchors.fill: parent; upright: true }
    Board { objectName: "previewCards"; anchors.fill: parent; picture: App.settingsPanel.previewCards }

    component Plate: Rectangle { y: 10; height: Theme.touch; radius: height / 2; color: "#73000000" }

    Plate {
        x: y
        width: gems.width + 24
        height: 32
        GemCount { id: gems; objectName: "gems"; anchors.centerIn: parent; text: App.settingsPanel.gems }
    }

    Plate {
        x: preview.width - width - y
        width: height
        IconButton {
            objectName: "close"
            iconName: "close"
            text: Texts.get("close")
            onClicked: App.CloseSettingsPanel()
        }
    }
}
