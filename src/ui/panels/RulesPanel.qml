// The rules of the game in play: a diagram of its board, then the text.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject rules: App.rulesPanel
    objectName: "rulesPanel"
    title: rules.header
    tall: smallWindow
    maxWidth: 680
    maxHeight: 960
    onCloseClicked: App.CloseRulesPanel()

    ScrollArea {
        objectName: "rulesContent"
        spacing: 8
        zoom: sheet.zoom

        RulesDiagram {
            Layout.fillWidth: true
            zoom: sheet.zoom
            rulesArea: Qt.size(sheet.frameWidth, Math.min(sheet.height, sheet.scaled(sheet.maxHeight)))
        }

        Repeater {
            model: sheet.rules.rulesContent

            Label {
                required property var modelData

                objectName: modelData.isHeading ? "heading" : "paragraph"
                Layout.fillWidth: true
                Layout.topMargin: modelData.isHeading ? sheet.scaled(Theme.gap) : 0
                text: modelData.text
                color: modelData.isHeading ? Theme.accent : Theme.text
                font.pixelSize: sheet.scaled(modelData.isHeading ? Theme.headingSize : Theme.bodySize)
                font.weight: modelData.isHeading ? Font.DemiBold : Font.Normal
                lineHeight: 1.15
            }
        }
    }
}
