// What the collection shows while it has no card.
import QtQuick
import QtQuick.Layouts
import Baize

ScrollArea {
    spacing: 6

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.gap
        spacing: -22

        Repeater {
            model: App.collectablesPanel.samples
            Board { required property var modelData; width: 82; height: 111; picture: modelData }
        }
    }

    Label {
        Layout.fillWidth: true
        text: Texts.get("collectables_empty")
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        text: Texts.get("collectables_empty_hint")
        color: Theme.dimText
        horizontalAlignment: Text.AlignHCenter
    }
}
