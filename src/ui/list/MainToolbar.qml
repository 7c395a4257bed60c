// The toolbar of the game list. MainToolbarController knows the children by their order.
import QtQuick
import Baize

Toolbar {
    id: toolbar

    readonly property QtObject controller: App.contentArea.mainToolbar

    objectName: "mainToolbar"
    link: controller.link
    implicitWidth: Math.round(96 * zoom)
    farEdge: true
    color: Qt.darker(Theme.deep, 1.3)

    ToolbarButton {
        objectName: "trophies"
        iconName: "trophy"
        text: toolbar.controller.trophyCount
        pressable: false
        Accessible.description: Texts.get("trophies")
    }
    ToolbarButton {
        objectName: "gems"
        iconName: "gem"
        text: toolbar.controller.gemCount
        pressable: false
        Accessible.description: Texts.get("gems")
    }
    ToolbarButton { objectName: "settings"; iconName: "settings"; text: Texts.get("settings") }
    ToolbarButton { objectName: "collectables"; iconName: "collectables"; text: Texts.get("collectables") }
    ToolbarButton {
        objectName: "leaderboards"
        iconName: "leaderboards"
        text: Texts.get("leaderboards")
        available: toolbar.controller.hasLeaderboards
    }
}
