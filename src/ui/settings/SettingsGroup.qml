// Rows of the settings that belong together, on one plate.
import QtQuick
import QtQuick.Layouts
import Baize

Rectangle {
    default property alias rows: column.data
    property int padding: 16
    property real zoom: 1

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Math.round(Theme.radius * zoom)
    color: Theme.raised

    ColumnLayout {
        id: column
        x: Math.round(parent.padding * parent.zoom)
        y: Math.round(4 * parent.zoom)
        width: parent.width - 2 * x
        spacing: 0
    }
}
