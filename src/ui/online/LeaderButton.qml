// Opens the leaderboard at place `num`: trophies, games with one to five stars, or stars collected.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: control

    required property int num
    property real zoom: 1
    readonly property QtObject view: App.serviceSheets.leaderboards
    readonly property int trophies: 0
    readonly property int starsCollected: 6
    readonly property bool countsGames: num !== trophies && num !== starsCollected

    objectName: "leaderButton" + num
    implicitWidth: Math.round(Theme.touch * zoom)
    implicitHeight: Math.round(48 * zoom)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: view.LeaderButtonClicked(num)

    background: ButtonFace {
        button: control
        radius: Math.round(Theme.radius * control.zoom)
        restColor: control.view.num === control.num ? Theme.hovered : "transparent"
        border.color: control.visualFocus ? Theme.text : Theme.accent
        border.width: control.visualFocus || control.view.num === control.num ? 2 : 0
    }

    Row {
        anchors.centerIn: parent
        spacing: Math.round(2 * control.zoom)

        Label { visible: control.countsGames; zoom: control.zoom; text: control.num; font.weight: Font.DemiBold }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            icon: control.num === control.trophies ? "trophy" : "star"
            size: Math.round((control.countsGames ? 15 : 26) * control.zoom)
            tint: control.num === control.trophies ? "transparent" : Theme.accent
        }
    }
}
