// The rules of the game in play: a diagram of its board, then the text.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject rules: App.rulesPanel
    // A large window takes a larger sheet, with its text larger to keep the lines as long.
    readonly property real roomy: Math.max(1, Math.min(1.5, width / 1280, height / 800))

    objectName: "rulesPanel"
    title: rules.header
    tall: smallWindow
    maxWidth: Math.round(680 * roomy)
    maxHeight: Math.round(960 * roomy)
    onCloseClicked: App.CloseRulesPanel()

    ScrollArea {
        objectName: "rulesContent"
        spacing: 8

        RulesDiagram {
            Layout.fillWidth: true
            rulesArea: Qt.size(sheet.frameWidth, Math.min(sheet.height, sheet.maxHeight))
        }

        Repeater {
            model: sheet.rules.rulesContent

            Label {
                required property var modelData

                objectName: modelData.isHeading ? "heading" : "paragraph"
                Layout.fillWidth: true
                Layout.topMargin: modelData.isHeading ? Theme.gap : 0
                text: modelData.text
                color: modelData.isHeading ? Theme.accent : Theme.text
                font.pixelSize: Math.round((modelData.isHeading ? Theme.headingSize : Theme.bodySize) * sheet.roomy)
                font.weight: modelData.isHeading ? Font.DemiBold : Font.Normal
                lineHeight: 1.15
            }
        }
    }
}
