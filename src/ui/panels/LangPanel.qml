// The twelve languages, each with its flag and in its own words.
import QtQuick
import Baize

Sheet {
    id: sheet

    objectName: "langPanel"
    title: Texts.get("language")
    maxWidth: 540
    onCloseClicked: App.CloseLangPanel()

    ScrollArea {
        ThumbGrid {
            id: grid
            leastWidth: sheet.scaled(88)
            spacing: sheet.scaled(10)
            maxColumns: 4

            Repeater {
                model: App.langPanel.flags

                SelectableThumb {
                    required property int index
                    required property var modelData

                    width: grid.cellWidth
                    zoom: sheet.zoom
                    text: modelData.name
                    image: grid.width > 0 ? "flags/" + modelData.code : ""
                    aspect: 1.5
                    checked: modelData.code === App.language
                    onClicked: App.langPanel.SelectLang(index)
                }
            }
        }
    }
}
