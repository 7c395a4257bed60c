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

    // One picture for the row: a list in view shows a few hundred stars, and the software renderer's cost is in the
    // number of pictures more than in their pixels.
    Picture {
        width: 4 * row.pitch + row.height
        height: row.height
        name: {
            const gold = "icons/star=" + row.starColor.toString().slice(-6)
            const icons = [0, 1, 2, 3, 4].map(index => index < row.stars ? gold : "icons/star_outline")
            return `row/${row.pitch}/${row.height}/${icons.join(",")}`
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
