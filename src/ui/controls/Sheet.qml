// The frame of a panel, in the table's colour, with a title and a close button. Its children stand in a ColumnLayout.
// It grows with the window as the settings do: every measure that it is given is one of a 1280x800 window, and it and
// what it holds are drawn larger by `zoom`, which its children take for their own measures.
import QtQuick
import QtQuick.Layouts
import Baize

Item {
    id: sheet

    default property alias content: body.data
    property string title
    property bool closable: true
    property int maxWidth: 420
    property int maxHeight: 900
    // Takes all the height that it may, and all of a small window. Otherwise it is as high as its content.
    property bool tall: false
    property int padding: Theme.margin
    property int spacing: Theme.gap
    // Where the frame's middle is, as a share of the window's height.
    property real level: 0.5
    readonly property real zoom: Theme.zoomFor(width, height)
    readonly property bool smallWindow: width < 600 || height < 500
    readonly property bool fillsWindow: tall && smallWindow
    readonly property alias frameWidth: frame.width
    readonly property int inset: fillsWindow ? 0 : Math.round(16 * zoom)

    signal closeClicked

    // A measure of a 1280x800 window at this one's size.
    function scaled(measure) { return Math.round(measure * zoom) }

    Rectangle {
        id: frame

        readonly property int padding: sheet.scaled(sheet.padding)

        width: sheet.fillsWindow ? sheet.width : Math.min(sheet.scaled(sheet.maxWidth), sheet.width - 2 * sheet.inset)
        height: sheet.fillsWindow ? sheet.height : Math.min(sheet.scaled(sheet.maxHeight), sheet.height - 2 * sheet.inset,
            sheet.tall ? Infinity : Math.ceil(body.y + body.implicitHeight + padding))
        x: Math.round((sheet.width - width) / 2)
        y: Math.round(Math.min(sheet.height * sheet.level - height / 2, sheet.height - sheet.inset - height))
        radius: sheet.fillsWindow ? 0 : sheet.scaled(Theme.sheetRadius)
        color: Theme.table
        border { color: Qt.tint(Theme.table, Theme.line); width: sheet.fillsWindow ? 0 : 1 }

        MouseArea { anchors.fill: parent }

        Label {
            id: heading
            x: sheet.scaled(Theme.margin)
            y: sheet.scaled(10)
            width: closeButton.x - x
            height: Math.max(sheet.scaled(Theme.touch), implicitHeight)
            text: sheet.title
            font { pixelSize: sheet.scaled(Theme.titleSize); weight: Font.Bold }
        }

        ColumnLayout {
            id: body
            x: frame.padding
            y: sheet.title ? heading.y + heading.height + sheet.scaled(8) : sheet.scaled(Theme.margin)
            width: frame.width - 2 * x
            height: frame.height - y - frame.padding
            spacing: sheet.scaled(sheet.spacing)
        }

        IconButton {
            id: closeButton
            objectName: "close"
            anchors { top: parent.top; right: parent.right; margins: sheet.scaled(10) }
            visible: sheet.closable
            zoom: sheet.zoom
            iconName: "close"
            text: Texts.get("close")
            onClicked: sheet.closeClicked()
        }
    }
}
