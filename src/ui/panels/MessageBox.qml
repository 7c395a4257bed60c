import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject box: App.msgBoxPanel

    closable: false
    maxWidth: 460
    level: box.low ? 0.75 : 0.5
    spacing: Theme.margin

    RowLayout {
        Layout.maximumHeight: sheet.scaled(sheet.box.maxHeight)
        spacing: sheet.scaled(Theme.gap)

        Picture {
            visible: name !== ""
            name: sheet.box.iconImage
            implicitWidth: sheet.scaled(48)
            implicitHeight: sheet.scaled(48)
        }

        ScrollArea {
            Layout.maximumHeight: implicitHeight
            zoom: sheet.zoom

            Label {
                objectName: "message"
                Layout.fillWidth: true
                zoom: sheet.zoom
                text: sheet.box.msgText
                textFormat: Text.StyledText
                linkColor: "#3399ff"
                lineHeight: 1.15
                onLinkActivated: link => sheet.box.OpenLink(link)
            }
        }
    }

    GridLayout {
        // Three buttons, or two in a narrow window, stand under each other.
        columns: sheet.width < 460 || sheet.box.btnShown.every(shown => shown) ? 1 : 2
        columnSpacing: sheet.scaled(Theme.gap)
        rowSpacing: sheet.scaled(8)
        Layout.fillHeight: false

        Repeater {
            model: 3

            Button {
                required property int index

                objectName: "button" + (index + 1)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                zoom: sheet.zoom
                visible: sheet.box.btnShown[index]
                primary: index === sheet.box.btnShown.indexOf(true)
                text: sheet.box.btnText[index] || Texts.get("ok")
                onClicked: sheet.box.ButtonPressed(index + 1)
            }
        }
    }
}
