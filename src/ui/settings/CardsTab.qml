// The choice of the cards' look.
import QtQuick.Layouts
import Baize

ColumnLayout {
    spacing: 8

    component FaceGrid: StyleGrid { leastWidth: 72; onPaper: true }

    Heading { text: Texts.get("settings_card_values") }
    FaceGrid {
        objectName: "cardValues"
        thumbs: App.settingsPanel.cardValues
        images: "cards/values/%1/0"
        onSelected: num => App.settingsPanel.SelectCardValue(num)
    }

    Heading { text: Texts.get("settings_card_suits") }
    FaceGrid {
        objectName: "cardSuits"
        thumbs: App.settingsPanel.cardSuits
        images: "cards/suits/%1/club"
        onSelected: num => App.settingsPanel.SelectCardSuit(num)
    }

    Heading { text: Texts.get("settings_card_backs") }
    StyleGrid {
        objectName: "cardBacks"
        thumbs: App.settingsPanel.cardBacks
        images: "cards/backs/%1"
        aspect: 71 / 96
        leastWidth: 72
        onSelected: num => App.settingsPanel.SelectCardBack(num)
    }
}
