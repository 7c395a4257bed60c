// The chosen table. It takes long to draw, so while the window is being resized the last drawing is stretched.
import QtQuick
import Baize

Item {
    id: table

    readonly property size size: Qt.size(width, height)
    // Set only at rest.
    property size drawnSize

    onSizeChanged: rest.restart()
    Component.onCompleted: drawnSize = size

    Timer { id: rest; interval: 100; onTriggered: table.drawnSize = table.size }

    Picture {
        objectName: "table"
        width: table.drawnSize.width
        height: table.drawnSize.height
        name: `tables/${App.tableNum}_${table.drawnSize.height < table.drawnSize.width ? "wide" : "upright"}`
        cover: true
        cache: false
        transform: Scale {
            xScale: table.width / (table.drawnSize.width || 1)
            yScale: table.height / (table.drawnSize.height || 1)
        }
    }
}
