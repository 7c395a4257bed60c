// The first screen: the game list, with the main toolbar above it in an upright window and beside it in a wide one.
import QtQuick
import Baize

Item {
    id: area

    readonly property bool landscape: height < width
    readonly property int clearance: 10

    GameList {
        anchors {
            fill: parent
            topMargin: area.landscape ? 0 : toolbar.height + area.clearance
            rightMargin: area.landscape ? toolbar.width + area.clearance : 0
        }
    }

    MainToolbar {
        id: toolbar
        vertical: area.landscape
        x: area.width - width
        width: vertical ? implicitWidth : area.width
        height: vertical ? area.height : implicitHeight
    }
}
