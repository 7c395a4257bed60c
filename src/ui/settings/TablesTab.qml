// The choice of the table.
import QtQuick.Layouts
import Baize

ColumnLayout {
    id: tab

    property real zoom: 1

    spacing: Math.round(Theme.gap * zoom)

    StyleGrid {
        zoom: tab.zoom
        objectName: "tables"
        thumbs: App.settingsPanel.tables
        images: "tables/%1_wide"
        aspect: 1.6
        leastWidth: Math.round(96 * tab.zoom)
        maxColumns: width < 640 * tab.zoom ? 3 : 4
        onSelected: num => App.settingsPanel.SelectTable(num)
    }

    Label {
        Layout.fillWidth: true
        text: Texts.get("settings_gems_hint")
        color: Theme.dimText
        font.pixelSize: Math.round(Theme.bodySize * tab.zoom)
    }
}
