// The services' own sheets, over the app's panels.
import QtQuick
import Baize

Item {
    id: stack

    readonly property QtObject sheets: App.serviceSheets

    component Slot: PanelSlot { dismiss: () => panel.Dismiss() }
    // A stray click beside a form must not throw it away.
    component FormSlot: PanelSlot { dismiss: () => {}; dimming: 0.6 }

    anchors.fill: parent

    Slot { panel: stack.sheets.leaderboards; source: "online/LeaderboardsView.qml" }
    Slot { panel: stack.sheets.achievements; source: "online/AchievementsView.qml" }
    Slot { panel: stack.sheets.adInspector; source: "online/AdInspector.qml" }
    FormSlot { panel: stack.sheets.account; source: "online/AccountSheet.qml" }
    FormSlot { panel: stack.sheets.consent; source: "online/ConsentSheet.qml" }
}
