// The tab bar of the settings, down the side or across. The chosen tab's caption is underlined.
import QtQuick
import QtQuick.Templates as T
import Baize

Rectangle {
    id: bar

    // Each has the key of its `name`, and an `icon`.
    required property var tabs
    required property bool vertical
    property real zoom: 1

    color: Theme.deep

    Label {
        id: title
        x: Math.round(8 * bar.zoom)
        width: bar.width - 2 * x
        height: Math.min(Math.round(72 * bar.zoom), bar.height / 7)
        visible: bar.vertical
        text: Texts.get("settings")
        font { pixelSize: Math.round(Theme.titleSize * bar.zoom); weight: Font.Bold }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: bar.tabs

        T.AbstractButton {
            id: tab

            required property int index
            required property var modelData
            readonly property color ink: checked ? Theme.accent : Theme.text

            objectName: modelData.name
            width: bar.vertical ? bar.width : Math.ceil(bar.width / bar.tabs.length)
            // Across, it reaches a little above the bar to make room for a finger.
            height: bar.vertical ? Math.min(Math.round(92 * bar.zoom), (bar.height - title.height) / bar.tabs.length)
                : Math.round(Theme.touch * bar.zoom)
            x: bar.vertical ? 0 : index * width
            y: bar.vertical ? title.height + index * height : bar.height - height
            checked: index === App.settingsPanel.selectedTab
            text: Texts.get(modelData.name)
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.PageTab
            onClicked: App.settingsPanel.OptionTabChange(index)

            ButtonFace {
                anchors { fill: parent; topMargin: Math.max(0, -tab.y) }
                button: tab
                radius: 0
                Binding on color { when: tab.checked; value: Theme.table }
            }

            Icon {
                id: icon
                anchors { horizontalCenter: parent.horizontalCenter; bottom: caption.top; bottomMargin: Math.round(4 * bar.zoom) }
                visible: bar.vertical
                icon: visible ? tab.modelData.icon : ""
                size: Math.round(26 * bar.zoom)
                tint: tab.ink
            }

            Label {
                id: caption
                x: Math.round(6 * bar.zoom)
                y: Math.round((tab.height - height + (bar.vertical ? icon.height : 0)) / 2)
                width: tab.width - 2 * x
                height: Math.round(22 * bar.zoom)
                text: tab.text
                color: tab.ink
                font { pixelSize: Math.round(15 * bar.zoom); weight: Font.DemiBold }
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 1 }
                visible: tab.checked
                width: Math.round(caption.contentWidth)
                height: Math.round(2 * bar.zoom)
                radius: height / 2
                color: Theme.accent
            }
        }
    }
}
