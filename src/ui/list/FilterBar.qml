// The search field and the page buttons of all games: side by side where there is room, else one above the other.
import QtQuick
import QtQuick.Templates as T
import Baize

Rectangle {
    id: bar

    required property int padding
    // Games scroll away under it.
    required property bool pinned
    readonly property QtObject games: App.gameList
    readonly property bool stacked: width < 600
    property real zoom: 1

    objectName: "filterBar"
    height: Math.round((stacked ? 90 : 60) * zoom)
    color: Theme.deep

    // A press beside the controls must not reach a game that is hidden under the bar.
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    TextField {
        id: field
        objectName: "filter"
        x: bar.padding
        y: bar.stacked ? 1 : Math.round(8 * bar.zoom)
        width: bar.stacked ? bar.width - 2 * x : Math.min(420 * bar.zoom, bar.width / 2 - x)
        height: Math.round(Theme.touch * bar.zoom)
        zoom: bar.zoom
        rightPadding: Math.round(Theme.touch * bar.zoom)
        iconName: "search"
        placeholderText: Texts.get("filter_hint")
        maximumLength: 60
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextChanged: bar.games.ChangeFilter(text)

        IconButton {
            objectName: "clearFilter"
            anchors.right: parent.right
            zoom: bar.zoom
            visible: field.text !== ""
            iconName: "close"
            text: Texts.get("filter_clear")
            onClicked: field.clear()
        }
    }

    Row {
        objectName: "pages"
        x: bar.stacked ? Math.round((bar.width - width) / 2) : bar.width - bar.padding - width
        y: bar.stacked ? field.y + field.height : field.y

        Repeater {
            model: bar.games.pageCount

            T.Button {
                id: button

                required property int index
                readonly property bool selected: bar.games.selectedPage === index + 1

                width: Math.round(48 * bar.zoom)
                height: Math.round(Theme.touch * bar.zoom)
                text: index + 1
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                onClicked: bar.games.SelectPage(index + 1)

                ButtonFace {
                    anchors { fill: parent; margins: Math.round(4 * bar.zoom) }
                    radius: Math.round(Theme.radius * bar.zoom)
                    button: button
                    restColor: Qt.rgba(0, 0, 0, button.selected ? 0.2 : 0)
                    border.color: button.visualFocus ? Theme.text : Theme.accent
                    border.width: button.selected || button.visualFocus ? 1 : 0
                }

                Label {
                    anchors.centerIn: parent
                    text: button.text
                    zoom: bar.zoom
                    color: button.selected ? Theme.accent : Theme.dimText
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Rectangle { y: bar.height - 1; width: bar.width; height: 1; visible: bar.pinned; color: Theme.line }
}
