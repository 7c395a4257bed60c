// What the collection shows while it has no card.
import QtQuick
import QtQuick.Layouts
import Baize

ScrollArea {
    id: area

    spacing: 6

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Math.round(Theme.gap * area.zoom)
        spacing: Math.round(-22 * area.zoom)

        Repeater {
            model: App.collectablesPanel.samples
            Board { required property var modelData; width: Math.round(82 * area.zoom); height: Math.round(111 * area.zoom); picture: modelData }
        }
    }

    Label {
        Layout.fillWidth: true
        zoom: area.zoom
        text: Texts.get("collectables_empty")
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        zoom: area.zoom
        text: Texts.get("collectables_empty_hint")
        color: Theme.dimText
        horizontalAlignment: Text.AlignHCenter
    }
}
