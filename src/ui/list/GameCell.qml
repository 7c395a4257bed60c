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
            x: 12
            y: difficulty.y - height
            width: plate.width - 2 * x
            height: 22
            text: cell.text
            font { pixelSize: cell.width < 200 ? 15 : Theme.bodySize; weight: Font.DemiBold }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            wrapMode: Text.NoWrap
        }

        Icon { x: name.x; y: difficulty.y + 1; size: 14; icon: cell.entry.difficulty }

        Label {
            id: difficulty
            x: name.x + 20
            y: plate.height - height - (cell.showsStars ? cell.starRowHeight : 8)
            width: plate.width - x - name.x
            height: 18
            text: cell.entry.difficulty && Texts.get(cell.entry.difficulty)
            color: Theme.dimText
            font.pixelSize: Theme.smallSize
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
