// The first screen: the game list, with the main toolbar above it in an upright window and beside it in a wide one.
import QtQuick
import Baize

Item {
    id: area

    readonly property bool landscape: height < width
    // The list's chrome grows with the window, as a board does.
    readonly property real zoom: Theme.zoomFor(width, height)
    readonly property int clearance: Math.round(10 * zoom)

    GameList {
        zoom: area.zoom
        anchors {
            fill: parent
            topMargin: area.landscape ? 0 : toolbar.height + area.clearance
            rightMargin: area.landscape ? toolbar.width + area.clearance : 0
        }
    }

    MainToolbar {
        id: toolbar
        vertical: area.landscape
        zoom: area.zoom
        x: area.width - width
        width: vertical ? implicitWidth : area.width
        height: vertical ? area.height : implicitHeight
    }
}
