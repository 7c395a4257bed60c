// A ColumnLayout that scrolls by touch, drag and wheel when it is too high. A sideways drag is left to the views
// around it. The bar stands just outside, in the margin.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Baize

Item {
    id: area

    default property alias content: column.data
    property int spacing: Theme.gap
    // Grows the spacing, as the sheet around it grows.
    property real zoom: 1
    readonly property alias view: view

    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: true

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        pixelAligned: true
        clip: true
        T.ScrollBar.vertical: ThinBar { parent: area; x: area.width + 2; height: area.height }

        WheelScroll { view: view }
        ColumnLayout { id: column; width: view.width; spacing: Math.round(area.spacing * area.zoom) }
    }
}
