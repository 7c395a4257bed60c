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
    // At the right or the top edge, instead of the left or the bottom.
    property bool farEdge: false
    readonly property int count: strip.children.length
    // The size of one child.
    readonly property int cellWidth: vertical ? width : Math.min(112, width / count)
    readonly property int cellHeight: vertical ? Math.min(84, height / count) : height
    readonly property Item hoveredButton: pointer.containsMouse
        ? strip.childAt(pointer.mouseX - strip.x, pointer.mouseY - strip.y) : null
    readonly property alias pressed: pointer.pressed

    implicitWidth: 84
    implicitHeight: 64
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
