// Rows of the settings that belong together, on one plate.
import QtQuick
import QtQuick.Layouts
import Baize

Rectangle {
    default property alias rows: column.data
    property int padding: 16

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Theme.radius
    color: Theme.raised

    ColumnLayout { id: column; x: parent.padding; y: 4; width: parent.width - 2 * x; spacing: 0 }
}
