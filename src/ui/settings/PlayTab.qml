// The settings of how a game is played.
import QtQuick.Layouts
import Baize

ColumnLayout {
    id: tab

    property real zoom: 1

    spacing: Math.round(8 * zoom)

    SettingsHeading { zoom: tab.zoom; text: Texts.get("settings_moves") }
    SettingsGroup {
        zoom: tab.zoom
        OptionToggle { zoom: tab.zoom; objectName: "stockRight"; text: Texts.get("option_stock_right") }
        OptionToggle { zoom: tab.zoom; objectName: "markDone"; text: Texts.get("option_mark_done") }
        OptionToggle { zoom: tab.zoom; objectName: "showDrop"; text: Texts.get("option_show_drop") }
        OptionToggle { zoom: tab.zoom; objectName: "tapMove"; text: Texts.get("option_tap_move") }
        OptionToggle { zoom: tab.zoom; objectName: "autoFlip"; text: Texts.get("option_auto_flip") }
    }

    SettingsHeading { zoom: tab.zoom; first: false; text: Texts.get("settings_time") }
    SettingsGroup {
        zoom: tab.zoom
        OptionToggle { zoom: tab.zoom; objectName: "showTime"; text: Texts.get("option_show_time") }
        OptionToggle { zoom: tab.zoom; objectName: "liveTime"; text: Texts.get("option_live_time") }
        OptionToggle { zoom: tab.zoom; objectName: "showStats"; text: Texts.get("option_show_stats") }
    }
}
