// The whole window: the game list or the play screen, and the panels over them.
import QtQuick
import Baize

Rectangle {
    anchors.fill: parent
    color: Theme.deep

    Loader {
        anchors.fill: parent
        visible: !App.playing
        // Made when it is first shown, and then kept with its scroll position.
        active: false
        source: "list/GameList.qml"
        onVisibleChanged: if (visible) active = true
        Component.onCompleted: active = !App.playing
    }

    Loader {
        anchors.fill: parent
        source: App.playing ? "play/PlayScreen.qml" : ""
    }

    // The celebration goes on behind the won view.
    PanelSlot { panel: App.gamePopup; source: "play/GamePopup.qml"; dimming: panel.showingFinish ? 0.1 : usualDimming }
    PanelSlot { panel: App.statsPopup; source: "panels/StatsPopup.qml" }
    PanelSlot { panel: App.settingsPanel; source: "panels/SettingsPanel.qml" }
    PanelSlot { panel: App.collectablesPanel; source: "panels/CollectablesPanel.qml" }
    PanelSlot { panel: App.langPanel; source: "panels/LangPanel.qml" }
    PanelSlot { panel: App.socialPanel; source: "online/SocialPanel.qml" }
    PanelSlot { panel: App.rulesPanel; source: "panels/RulesPanel.qml" }
    PanelSlot { panel: App.msgBoxPanel; source: "panels/MessageBox.qml" }
    ServiceSheets {}

    Label { anchors.right: parent.right; text: App.frameRate.text }
}
