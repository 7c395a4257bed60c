// The cells of one section of the game list. A cell is made when it first comes into view, and is then kept for
// whichever game stands at its place.
import QtQuick
import Baize

Item {
    id: grid

    // The GameList.
    required property Item page
    required property var entries
    // Where the top of the view is, in this item.
    required property real viewTop
    property int columns: page.columns
    readonly property int count: entries.length
    readonly property int rows: Math.ceil(count / columns)
    readonly property int firstRowInView: Math.floor(viewTop / page.cellHeight)
    readonly property int lastRowInView: Math.floor((viewTop + page.height) / page.cellHeight)

    height: rows * page.cellHeight
    onCountChanged: { while (places.count < count) places.append({}) }

    Repeater {
        model: ListModel { id: places }

        Loader {
            id: place

            required property int index
            readonly property int row: index / grid.columns
            readonly property int column: index % grid.columns
            readonly property bool inView: grid.page.laidOut && row >= grid.firstRowInView && row <= grid.lastRowInView
            readonly property var entry: inView ? grid.entries[index] : undefined

            x: column * width
            y: row * height
            width: Math.floor(grid.width / grid.columns)
            height: grid.page.cellHeight
            visible: entry !== undefined
            active: false
            onEntryChanged: {
                if (entry === undefined) return
                if (item) item.entry = entry
                else { setSource("GameCell.qml", {page: grid.page, entry: entry}); active = true }
            }
        }
    }
}
