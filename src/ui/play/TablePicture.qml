// The chosen table. It is in the first frame of the screen; later, while the window is being resized, the last drawing
// is stretched, and a table that comes back at another size is drawn in the background and faded in.
import QtQuick
import Baize

Rectangle {
    id: table

    readonly property size size: Qt.size(width, height)
    property bool upright: height >= width
    readonly property string name: `tables/${App.tableNum}_${upright ? "upright" : "wide"}`

    function draw(inBackground) {
        if (!visible || picture.name === name && picture.width === width && picture.height === height)
            return
        // Without a name it is not drawn at the sizes on the way.
        picture.name = ""
        picture.asynchronous = inBackground
        picture.width = width
        picture.height = height
        picture.name = name
    }

    color: Theme.table
    onSizeChanged: rest.restart()
    onNameChanged: rest.restart()
    onVisibleChanged: draw(true)
    Component.onCompleted: draw(false)

    Timer { id: rest; interval: 100; onTriggered: table.draw(false) }

    Picture {
        id: picture
        objectName: "table"
        cover: true
        cache: false
        transform: Scale { xScale: table.width / (picture.width || 1); yScale: table.height / (picture.height || 1) }
        onReadyChanged: if (ready && asynchronous) fadeIn.restart()

        NumberAnimation on opacity { id: fadeIn; running: false; from: 0; to: 1; duration: 150 }
    }
}
