// The settings fill the window. A wide one has the tabs, the options and the preview side by side; a tall one has the
// preview on top. They grow with the window as a board does: as laid out for 1280x800 (800x1280 upright), and at a
// larger window larger by as much as the window, up to twice; the column of options is centred, and no wider than 680
// of those pixels.
import QtQuick
import QtQuick.Layouts
import Baize

Rectangle {
    id: panel

    readonly property QtObject settings: App.settingsPanel
    readonly property bool wide: width > height
    readonly property real zoom: Theme.zoomFor(width, height)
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
        zoom: panel.zoom
        x: panel.wide ? Math.round(panel.width * 0.6) : 0
        width: panel.width - x
        height: panel.wide ? panel.height : Math.round(panel.height * 0.4)
    }

    SettingsTabs {
        id: navArea
        y: panel.wide ? 0 : preview.height
        width: panel.wide ? Math.round(panel.width * 0.15) : panel.width
        height: panel.wide ? panel.height : Math.round(40 * panel.zoom)
        vertical: panel.wide
        zoom: panel.zoom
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

            x: Math.max(16, Math.round((parent.width - 680 * panel.zoom) / 2), Math.round(parent.width * 0.045))
            width: parent.width - 2 * x
            height: parent.height

            Component.onCompleted: scrollTo = panel.settings.scrollTo

            Loader {
                id: tab
                Layout.fillWidth: true
                Layout.topMargin: Math.round((panel.wide ? Theme.margin : Theme.gap) * panel.zoom)
                Layout.bottomMargin: Math.round(Theme.margin * panel.zoom)
                source: panel.tabs[panel.settings.selectedTab].source
                onSourceChanged: options.view.contentY = 0
            }
            Binding { target: tab.item; property: "zoom"; value: panel.zoom; when: tab.item !== null }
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
