// The table with the game in play, its toolbar and its score bar.
import QtQuick
import Baize

Item {
    id: screen

    readonly property QtObject play: App.playScreen
    readonly property bool landscape: height < width
    // The toolbar grows with the window, as the board does.
    readonly property real zoom: Theme.zoomFor(width, height)

    TablePicture { anchors.fill: parent }

    GameToolbar {
        id: toolbar
        z: 1
        vertical: screen.landscape
        zoom: screen.zoom
        y: screen.height - height
        width: vertical ? implicitWidth : screen.width
        height: vertical ? screen.height : implicitHeight
    }

    // Made only while it is shown: its texts would load two more faces of the font for a start that shows none of them.
    Loader {
        id: scoreBar
        x: screen.landscape ? toolbar.width : 0
        width: screen.width - x
        active: screen.play.liveTime
        sourceComponent: ScoreBar {}
    }

    MouseArea {
        id: gameArea

        readonly property size size: Qt.size(width, height)

        function checkLayout() {
            screen.play.CheckGameLayout(size)
        }

        objectName: "gameArea"
        // Beside the toolbar, as far from it as from the window's other edge.
        readonly property int sideGap: screen.landscape ? Math.round(10 * screen.zoom) : 0

        x: screen.landscape ? toolbar.width + sideGap : 0
        y: scoreBar.active ? scoreBar.height : 0
        width: screen.width - x - sideGap
        height: (screen.landscape ? screen.height : toolbar.y) - y
        // Later, so that the board is rebuilt once, when both sides are known.
        onSizeChanged: Qt.callLater(checkLayout)
        onPressed: mouse => screen.play.PointerDown(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => screen.play.PointerDrag(Qt.point(mouse.x, mouse.y))
        onReleased: screen.play.PointerUp()
        onCanceled: screen.play.CancelDrag()
        Component.onCompleted: checkLayout()

        Board {
            id: board
            objectName: "board"
            anchors { centerIn: parent; alignWhenCentered: false }
            width: screen.play.boardSize.width * screen.play.boardScale
            height: screen.play.boardSize.height * screen.play.boardScale
            picture: screen.play.piles
        }

        // Over the cards but under the game's own texts, which stay readable; it keeps to the table, since the
        // toolbar and the score bar would veil it.
        Celebration { objectName: "celebration"; anchors.fill: parent; clip: true }

        Repeater {
            model: screen.play.labels

            ScoreLabel {
                required property var modelData

                label: modelData
                unit: screen.play.boardScale
                x: Math.round(board.x + label.x * unit - width / 2)
                y: Math.round(board.y + label.y * unit - height / 2)
            }
        }

        Board { anchors.fill: board; picture: screen.play.dragged; lifted: true }

        Rectangle { objectName: "previewCover"; anchors.fill: board; visible: screen.play.preview; color: Theme.sunken }

        Toast {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            maxWidth: parent.width - 2 * Theme.margin
            text: screen.play.toastText
            opacity: screen.play.toastOpacity
        }
    }
}
