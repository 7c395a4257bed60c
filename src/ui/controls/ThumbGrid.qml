// Shares its width among as many columns of at least `leastWidth` as fit. Its children take `cellWidth`.
import QtQuick
import QtQuick.Layouts

Item {
    id: area

    default property alias cells: grid.data
    required property int leastWidth
    property int maxColumns: 8
    property alias spacing: grid.spacing
    readonly property int cellWidth: Math.max(leastWidth, (width + grid.spacing) / grid.columns - grid.spacing)

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: Math.max(1, Math.min(area.maxColumns, (area.width + spacing) / (area.leastWidth + spacing)))
        spacing: 10
    }
}
