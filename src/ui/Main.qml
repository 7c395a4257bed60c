// The whole window: the game list or the play screen, and the panels over them.
import QtQuick
import Baize

Rectangle {
    anchors.fill: parent
    color: Theme.deep

    // Made when it is first shown, and then kept.
    component Page: Loader {
        required property string scene

        anchors.fill: parent
        // An item that is only hidden would keep the keyboard.
        enabled: visible
        onVisibleChanged: if (visible) source = scene
        Component.onCompleted: if (visible) source = scene
    }

    Page { scene: "list/ContentArea.qml"; visible: !App.playing }
    Page { scene: "play/PlayScreen.qml"; visible: App.playing }

    // The celebration goes on behind the won view.
    PanelSlot { panel: App.gamePopup; source: "play/GamePopup.qml"; dimming: panel.showingFinish ? 0.25 : usualDimming }
    PanelSlot { panel: App.statsPopup; source: "panels/StatsPopup.qml" }
    PanelSlot { panel: App.settingsPanel; source: "settings/SettingsPanel.qml" }
    PanelSlot { panel: App.collectablesPanel; source: "panels/CollectablesPanel.qml" }
    PanelSlot { panel: App.langPanel; source: "panels/LangPanel.qml" }
    PanelSlot { panel: App.socialPanel; source: "online/SocialPanel.qml" }
    PanelSlot { panel: App.rulesPanel; source: "panels/RulesPanel.qml" }
    PanelSlot { panel: App.msgBoxPanel; source: "panels/MessageBox.qml" }
    ServiceSheets {}

    Loader {
        anchors.right: parent.right
        active: App.frameRate.text !== ""
        sourceComponent: Label { text: App.frameRate.text }
    }
}
