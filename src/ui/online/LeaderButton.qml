// Opens the leaderboard at place `num`: trophies, games with one to five stars, or stars collected.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Button {
    id: control

    required property int num
    readonly property QtObject view: App.serviceSheets.leaderboards
    readonly property int trophies: 0
    readonly property int starsCollected: 6
    readonly property bool countsGames: num !== trophies && num !== starsCollected

    objectName: "leaderButton" + num
    implicitWidth: Theme.touch
    implicitHeight: 48
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: view.LeaderButtonClicked(num)

    background: ButtonFace {
        button: control
        restColor: control.view.num === control.num ? Theme.hovered : "transparent"
        border.color: control.visualFocus ? Theme.text : Theme.accent
        border.width: control.visualFocus || control.view.num === control.num ? 2 : 0
    }

    Row {
        anchors.centerIn: parent
        spacing: 2

        Label { visible: control.countsGames; text: control.num; font.weight: Font.DemiBold }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            icon: control.num === control.trophies ? "trophy" : "star"
            size: control.countsGames ? 15 : 26
            tint: control.num === control.trophies ? "transparent" : Theme.accent
        }
    }
}
