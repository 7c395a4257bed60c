// The choice of the cards' look.
import QtQuick.Layouts
import Baize

ColumnLayout {
    id: tab

    property real zoom: 1

    spacing: Math.round(8 * zoom)

    component FaceGrid: StyleGrid { onPaper: true }

    SettingsHeading { zoom: tab.zoom; text: Texts.get("settings_card_values") }
    FaceGrid {
        zoom: tab.zoom
        leastWidth: Math.round(72 * tab.zoom)
        objectName: "cardValues"
        thumbs: App.settingsPanel.cardValues
        images: "cards/values/%1/0"
        onSelected: num => App.settingsPanel.SelectCardValue(num)
    }

    SettingsHeading { zoom: tab.zoom; text: Texts.get("settings_card_suits") }
    FaceGrid {
        zoom: tab.zoom
        leastWidth: Math.round(72 * tab.zoom)
        objectName: "cardSuits"
        thumbs: App.settingsPanel.cardSuits
        images: "cards/suits/%1/club"
        onSelected: num => App.settingsPanel.SelectCardSuit(num)
    }

    SettingsHeading { zoom: tab.zoom; text: Texts.get("settings_card_backs") }
    StyleGrid {
        zoom: tab.zoom
        objectName: "cardBacks"
        thumbs: App.settingsPanel.cardBacks
        images: "cards/backs/%1"
        aspect: 71 / 96
        leastWidth: Math.round(72 * tab.zoom)
        onSelected: num => App.settingsPanel.SelectCardBack(num)
    }
}
