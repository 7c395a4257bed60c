// A strip along an edge of the window. A press anywhere on it goes to the nearest of its buttons.
import QtQuick
import Baize

Rectangle {
    id: toolbar

    default property alias buttons: strip.data
    // A ToolbarLink.
    required property QtObject link
    // The children that the controller knows, in the order of their numbers.
    property list<Item> targets: strip.children
    property bool vertical: false
    // How much larger than in a window of 1280x800 it is drawn: icons, labels, cells and the strip's own width.
    property real zoom: 1
    // At the right or the top edge, instead of the left or the bottom.
    property bool farEdge: false
    readonly property int count: strip.children.length
    // Children that only show a count need less room than those with a word, which a narrow strip gives them.
    readonly property int countCells: labelled.filter(button => !button.pressable && button.parent === strip).length
    readonly property int evenCellWidth: Math.min(112 * zoom, width / count)
    readonly property int countCellWidth: vertical ? width
        : evenCellWidth >= 96 * zoom ? evenCellWidth : Math.min(48 * zoom, evenCellWidth)
    // The size of one child.
    readonly property int cellWidth: vertical ? width
        : Math.min(112 * zoom, (width - countCells * countCellWidth) / Math.max(1, count - countCells))
    readonly property int cellHeight: vertical ? Math.min(84 * zoom, height / count) : height
    // Every label of the bar has one size: the largest, up to the usual one, at which each fits its cell, words
    // that are too long for one line going onto a second.
    readonly property var labelled: labelledIn(strip.children)
    readonly property int labelSize: Math.floor(Math.max(10 * zoom, Math.min(Theme.smallSize * zoom,
        ...labelled.map(button => button.fittingSize))))
    readonly property int labelLines: Math.max(1, ...labelled.map(button => button.linesAt(labelSize)))
    readonly property Item hoveredButton: pointer.containsMouse
        ? strip.childAt(pointer.mouseX - strip.x, pointer.mouseY - strip.y) : null
    readonly property alias pressed: pointer.pressed

    // The toolbar buttons among these items and inside them.
    function labelledIn(items) {
        let found = []
        for (let i = 0; i < items.length; ++i)
            found = found.concat(items[i].fittingSize !== undefined ? [items[i]] : labelledIn(items[i].children))
        return found
    }

    implicitWidth: Math.round(84 * zoom)
    implicitHeight: Math.round(64 * zoom)
    color: Qt.alpha(Theme.deep, 0.82)

    Rectangle {
        x: toolbar.vertical && !toolbar.farEdge ? toolbar.width - 1 : 0
        y: !toolbar.vertical && toolbar.farEdge ? toolbar.height - 1 : 0
        width: toolbar.vertical ? 1 : toolbar.width
        height: toolbar.vertical ? toolbar.height : 1
        color: Theme.raised
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: mouse => toolbar.link.OnPointerDown(Qt.point(mouse.x, mouse.y),
            Array.from(toolbar.targets, child => child.mapToItem(toolbar, child.width / 2, child.height / 2)))
    }

    Grid {
        id: strip

        readonly property Item bar: toolbar

        anchors.centerIn: parent
        columns: toolbar.vertical ? 1 : toolbar.count
    }
}
