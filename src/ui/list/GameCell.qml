// One game of the list: its opening position on the table, its name, how hard it is, and its stars.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: cell

    // The GameList.
    required property Item page
    // A GameEntry.
    required property var entry
    readonly property bool showsStars: !page.games.hideAllStars
    readonly property int starRowHeight: showsStars ? height / 6 : 0
    // The name and difficulty lines grow with the cell.
    readonly property real zoom: page.cellZoom
    // The table that the picture will show, so that a picture not drawn yet lacks only its cards.
    readonly property color gameImageLoadingColor: Qt.lighter(Theme.table, 1.25)

    objectName: entry.key
    text: entry.name
    hoverEnabled: page.hoverFollows
    // The gap between the plates belongs to no cell: it neither lights a rim nor opens a game.
    containmentMask: plate
    focusPolicy: Qt.TabFocus
    onClicked: page.games.ClickGame(entry.key)

    Rectangle {
        id: plate
        anchors { fill: parent; margins: 6 }
        radius: 14
        color: Qt.tint(Theme.deep, cell.down ? Theme.hovered : cell.hovered ? Theme.raised : "#0dffffff")
        border.color: cell.hovered || cell.visualFocus ? Theme.accent : Qt.tint(color, "#10ffffff")

        Rectangle {
            id: table
            x: 4
            y: 4
            width: plate.width - 2 * x
            height: name.y - 2 * y
            radius: plate.radius - x
            color: cell.gameImageLoadingColor

            Thumbnail { id: thumbnail; objectName: "thumbnail"; anchors.fill: parent; gameKey: cell.entry.key }
        }

        Label {
            id: name
            x: Math.round(12 * cell.zoom)
            y: difficulty.y - height
            width: plate.width - 2 * x
            height: Math.round(22 * cell.zoom)
            text: cell.text
            font.pixelSize: Math.round((cell.width < 200 * cell.zoom ? 15 : Theme.bodySize) * cell.zoom)
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            wrapMode: Text.NoWrap
        }

        Icon {
            x: name.x
            y: difficulty.y + Math.round(cell.zoom)
            size: Math.round(14 * cell.zoom)
            icon: cell.entry.difficulty
        }

        Label {
            id: difficulty
            x: name.x + Math.round(20 * cell.zoom)
            y: plate.height - height - (cell.showsStars ? cell.starRowHeight : Math.round(8 * cell.zoom))
            width: plate.width - x - name.x
            height: Math.round(18 * cell.zoom)
            text: cell.entry.difficulty && Texts.get(cell.entry.difficulty)
            color: Theme.dimText
            font.pixelSize: Math.round(Theme.smallSize * cell.zoom)
            wrapMode: Text.NoWrap
        }

        Loader {
            x: name.x - 1
            y: plate.height - Math.round((cell.starRowHeight + height) / 2) - 2
            active: cell.showsStars
            sourceComponent: StarRow { stars: cell.entry.stars; fade: cell.entry.newStar ? cell.page.starFade : 1 }
        }
    }
}
