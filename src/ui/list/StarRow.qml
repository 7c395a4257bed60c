// A game's five stars: gold for those earned, a white outline for those to come.
import QtQuick
import Baize

Item {
    id: row

    required property int stars
    // How far the last earned star has turned from white to gold.
    required property real fade
    readonly property color starColor: Qt.rgba(1, 0.93, 0.26, 1)
    readonly property int pitch: height + 3

    objectName: "stars"
    height: 18

    Repeater {
        model: 5

        Icon {
            required property int index

            x: index * row.pitch
            size: row.height
            icon: index < row.stars ? "star" : "star_outline"
            tint: index < row.stars ? row.starColor : "transparent"
        }
    }

    Icon {
        objectName: "newStar"
        x: (row.stars - 1) * row.pitch
        size: row.height
        icon: "star"
        visible: row.fade < 1
        opacity: 1 - row.fade
    }
}
