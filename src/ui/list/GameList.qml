// The three sections of games in one scrolling page. The filter bar scrolls with them until it reaches the top, and
// stays pinned there.
import QtQuick
import QtQuick.Templates as T
import Baize

Item {
    id: list

    readonly property QtObject games: App.gameList
    // How much larger than in a window of 1280x800 the type and the chrome are drawn.
    property real zoom: 1
    readonly property int margin: Math.round((width < 600 ? 8 : 20) * zoom)
    readonly property int fullWidth: width - 2 * margin
    readonly property int leastCellWidth: 150
    // In which a thumbnail has its full size.
    readonly property int fullCellWidth: 232
    readonly property int columns: {
        const most = Math.max(2, Math.floor(fullWidth / leastCellWidth))
        // Up to six, so that the top games stand in one row; more only when the cells would outgrow their thumbnails.
        return Math.min(most, Math.max(6, Math.ceil(fullWidth / fullCellWidth)))
    }
    readonly property int cellWidth: fullWidth / columns
    readonly property int cellHeight: Math.min(cellWidth, fullCellWidth) * (games.hideAllStars ? 150 : 180) / 150
    // The cells keep their count, so that their pictures cost no more to draw; their name and difficulty lines grow
    // with them, from their width in a window of 1280x800, and no more than the rest of the chrome.
    readonly property real cellZoom: Math.max(1, Math.min(zoom, cellWidth / 189))
    // How far a new star has turned from white to gold.
    property real starFade: 1
    // Until then every section lies at the top, and would make cells that are not in view.
    property bool laidOut: false
    // Qt Quick tells an item that the pointer is over it only when the pointer moves. So when the cells move under a
    // still pointer, as when the list comes back with the last played row above the others, the cells stop showing the
    // pointer until it moves again, rather than leave the rim on a cell that has slid away from it.
    property bool hoverFollows: true
    property point pointerHeldAt

    function holdHover() {
        hoverFollows = false
        pointerHeldAt = pointer.point.scenePosition
    }

    onVisibleChanged: holdHover()

    HoverHandler {
        id: pointer
        onPointChanged: if (!list.hoverFollows && point.scenePosition !== list.pointerHeldAt) list.hoverFollows = true
    }

    Component.onCompleted: {
        sections.forceLayout()
        laidOut = true
    }

    NumberAnimation on starFade { running: list.games.hasNewStar && list.visible; from: 0; to: 1; duration: 2000 }

    Connections {
        target: list.games
        function onPageTurned() {
            view.cancelFlick()
            view.contentY = filterPlace.y
        }
    }

    component SectionLabel: Label {
        x: Math.round(6 * list.zoom)
        width: list.fullWidth - 2 * x
        height: Math.round(36 * list.zoom)
        font { pixelSize: Math.round(Theme.headingSize * list.zoom); weight: Font.Bold }
    }

    component Section: GameGrid {
        page: list
        viewTop: view.contentY - y
        width: list.fullWidth
    }

    Flickable {
        id: view
        objectName: "gameList"
        anchors.fill: parent
        // However few games match, the filter bar can stay at the top, where the player is typing.
        contentHeight: Math.max(sections.height + list.margin, filterPlace.y + height)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        clip: true
        onContentYChanged: list.games.OnScroll()
        T.ScrollBar.vertical: ThinBar { parent: list; x: list.width - width + 2; z: 1; height: list.height }

        WheelScroll { view: view }

        Column {
            id: sections
            x: list.margin

            Masthead {
                x: Math.round(6 * list.zoom)
                width: list.fullWidth - 2 * x
                zoom: list.zoom
                roomy: list.width >= 600 && list.height >= 600
            }

            SectionLabel { text: Texts.get("last_played"); visible: lastPlayed.count > 0 }
            Section {
                id: lastPlayed
                objectName: "lastPlayed"
                entries: list.games.lastPlayedEntries.slice(0, columns)
                onCountChanged: list.holdHover()
            }
            Item { width: 1; height: Math.round(Theme.gap * list.zoom); visible: lastPlayed.count > 0 }

            SectionLabel { text: Texts.get("top_games") }
            Section {
                objectName: "topGames"
                entries: list.games.topGamesEntries
                // Six games fill whole rows of these. The cells are those of the other sections, so that all of them
                // stand in the same columns.
                columns: [6, 3, 2].find(number => number <= list.columns)
                width: columns * list.cellWidth
            }
            Item { width: 1; height: Math.round(Theme.gap * list.zoom) }

            SectionLabel { text: Texts.get("all_games") }
            Item { id: filterPlace; width: 1; height: filterBar.height }
            Section { id: allGames; objectName: "allGames"; entries: list.games.allGamesEntries }
            Label {
                width: list.fullWidth
                objectName: "noMatch"
                zoom: list.zoom
                padding: Math.round(32 * list.zoom)
                visible: allGames.count === 0
                text: Texts.get("filter_no_match")
                color: Theme.dimText
                horizontalAlignment: Text.AlignHCenter
            }
        }

        FilterBar {
            id: filterBar
            y: Math.max(filterPlace.y, view.contentY)
            width: list.width
            zoom: list.zoom
            padding: list.margin + Math.round(6 * list.zoom)
            pinned: y > filterPlace.y
        }
    }
}
