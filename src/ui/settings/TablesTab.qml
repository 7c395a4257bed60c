// The choice of the table.
import QtQuick.Layouts
import Baize

ColumnLayout {
    spacing: Theme.gap

    StyleGrid {
        objectName: "tables"
        thumbs: App.settingsPanel.tables
        images: "tables/%1_wide"
        aspect: 1.6
        leastWidth: 96
        maxColumns: width < 640 ? 3 : 4
        onSelected: num => App.settingsPanel.SelectTable(num)
    }

    Label { Layout.fillWidth: true; text: Texts.get("settings_gems_hint"); color: Theme.dimText }
}
