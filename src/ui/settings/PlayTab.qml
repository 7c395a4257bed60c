// The settings of how a game is played.
import QtQuick.Layouts
import Baize

ColumnLayout {
    spacing: 8

    Heading { text: Texts.get("settings_moves") }
    SettingsGroup {
        OptionToggle { objectName: "stockRight"; text: Texts.get("option_stock_right") }
        OptionToggle { objectName: "markDone"; text: Texts.get("option_mark_done") }
        OptionToggle { objectName: "showDrop"; text: Texts.get("option_show_drop") }
        OptionToggle { objectName: "tapMove"; text: Texts.get("option_tap_move") }
        OptionToggle { objectName: "autoFlip"; text: Texts.get("option_auto_flip") }
    }

    Heading { Layout.topMargin: Theme.gap; text: Texts.get("settings_time") }
    SettingsGroup {
        OptionToggle { objectName: "showTime"; text: Texts.get("option_show_time") }
        OptionToggle { objectName: "liveTime"; text: Texts.get("option_live_time") }
        OptionToggle { objectName: "showStats"; text: Texts.get("option_show_stats") }
    }
}
