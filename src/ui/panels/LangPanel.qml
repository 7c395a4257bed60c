// The twelve languages, each with its flag and in its own words.
import QtQuick
import Baize

Sheet {
    objectName: "langPanel"
    title: Texts.get("language")
    maxWidth: 540
    onCloseClicked: App.CloseLangPanel()

    ScrollArea {
        ThumbGrid {
            id: grid
            leastWidth: 88
            maxColumns: 4

            Repeater {
                model: App.langPanel.flags

                SelectableThumb {
                    required property int index
                    required property var modelData

                    width: grid.cellWidth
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
