// The settings fill the window. A wide one has the tabs, the options and the preview side by side; a tall one has the
// preview on top.
import QtQuick
import QtQuick.Layouts
import Baize

Rectangle {
    id: panel

    readonly property QtObject settings: App.settingsPanel
    readonly property bool wide: width > height
    // A large window widens the column of options, up to half as wide again.
    readonly property real roomy: Math.max(1, Math.min(1.5, width / 1280, height / 800))
    readonly property var tabs: [
        { name: "tab_play", icon: "options", source: "PlayTab.qml" },
        { name: "tab_tables", icon: "table", source: "TablesTab.qml" },
        { name: "tab_cards", icon: "card_back", source: "CardsTab.qml" },
        { name: "tab_general", icon: "settings", source: "GeneralTab.qml" }
    ]

    objectName: "settingsPanel"
    color: Theme.table

    MouseArea { anchors.fill: parent }

    SettingsPreview {
        id: preview
        x: panel.wide ? Math.round(panel.width * 0.6) : 0
        width: panel.width - x
        height: panel.wide ? panel.height : Math.round(panel.height * 0.4)
    }

    SettingsTabs {
        id: navArea
        y: panel.wide ? 0 : preview.height
        width: panel.wide ? Math.round(panel.width * 0.15) : panel.width
        height: panel.wide ? panel.height : 40
        vertical: panel.wide
        tabs: panel.tabs
    }

    Item {
        id: optionsArea
        objectName: "optionsArea"
        x: panel.wide ? navArea.width : 0
        y: panel.wide ? 0 : navArea.y + navArea.height
        width: (panel.wide ? preview.x : panel.width) - x
        height: panel.height - y

        ScrollArea {
            id: options

            // The place to come back to is reached as soon as the content is high enough, and then forgotten.
            property real scrollTo: 0

            x: Math.max(16, Math.round((parent.width - 680 * panel.roomy) / 2), Math.round(parent.width * 0.045))
            width: parent.width - 2 * x
            height: parent.height

            Component.onCompleted: scrollTo = panel.settings.scrollTo

            Loader {
                Layout.fillWidth: true
                Layout.topMargin: panel.wide ? Theme.margin : Theme.gap
                Layout.bottomMargin: Theme.margin
                source: panel.tabs[panel.settings.selectedTab].source
                onSourceChanged: options.view.contentY = 0
            }
        }

        Connections {
            target: options.view
            function onContentYChanged() { panel.settings.scrollBar = options.view.contentY }
            function onContentHeightChanged() {
                if (options.scrollTo > 0)
                    options.view.contentY = Math.min(options.scrollTo, options.view.contentHeight - options.height)
            }
        }

        Connections {
            target: panel.settings
            function onTabChanged() { options.scrollTo = 0 }
        }
    }
}
