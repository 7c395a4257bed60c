// The frame of a panel, in the table's colour, with a title and a close button. Its children stand in a ColumnLayout.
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
    property alias spacing: body.spacing
    // Where the frame's middle is, as a share of the window's height.
    property real level: 0.5
    readonly property bool smallWindow: width < 600 || height < 500
    readonly property bool fillsWindow: tall && smallWindow
    readonly property alias frameWidth: frame.width
    readonly property int inset: fillsWindow ? 0 : 16

    signal closeClicked

    Rectangle {
        id: frame

        width: sheet.fillsWindow ? sheet.width : Math.min(sheet.maxWidth, sheet.width - 2 * sheet.inset)
        height: sheet.fillsWindow ? sheet.height : Math.min(sheet.maxHeight, sheet.height - 2 * sheet.inset,
            sheet.tall ? Infinity : Math.ceil(body.y + body.implicitHeight + sheet.padding))
        x: Math.round((sheet.width - width) / 2)
        y: Math.round(Math.min(sheet.height * sheet.level - height / 2, sheet.height - sheet.inset - height))
        radius: sheet.fillsWindow ? 0 : Theme.sheetRadius
        color: Theme.table
        border { color: Qt.tint(Theme.table, Theme.line); width: sheet.fillsWindow ? 0 : 1 }

        MouseArea { anchors.fill: parent }

        Label {
            id: heading
            x: Theme.margin
            y: 10
            width: closeButton.x - x
            height: Math.max(Theme.touch, implicitHeight)
            text: sheet.title
            font { pixelSize: Theme.titleSize; weight: Font.Bold }
        }

        ColumnLayout {
            id: body
            x: sheet.padding
            y: sheet.title ? heading.y + heading.height + 8 : Theme.margin
            width: frame.width - 2 * x
            height: frame.height - y - sheet.padding
            spacing: Theme.gap
        }

        IconButton {
            id: closeButton
            objectName: "close"
            anchors { top: parent.top; right: parent.right; margins: 10 }
            visible: sheet.closable
            iconName: "close"
            text: Texts.get("close")
            onClicked: sheet.closeClicked()
        }
    }
}
