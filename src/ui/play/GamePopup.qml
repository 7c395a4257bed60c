// The game's menu, or the congratulations after a win.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject popup: App.gamePopup
    readonly property bool won: popup.showingFinish

    component Line: Label {
        Layout.fillWidth: true
        zoom: sheet.zoom
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }

    component Choice: Button { Layout.fillWidth: true; zoom: sheet.zoom }

    objectName: "gamePopup"
    maxWidth: 360
    title: won ? "" : popup.header
    onCloseClicked: App.CloseGamePopup()

    ScrollArea {
        spacing: 8
        zoom: sheet.zoom

        Icon {
            Layout.alignment: Qt.AlignHCenter
            visible: sheet.won && sheet.height >= 520
            icon: "trophy"
            size: sheet.scaled(84)
        }

        Line {
            Layout.leftMargin: sheet.scaled(Theme.margin)
            Layout.rightMargin: sheet.scaled(Theme.margin)
            text: sheet.won ? sheet.popup.header : ""
            color: Theme.accent
            font { pixelSize: sheet.scaled(26); weight: Font.Bold }
        }

        Line {
            objectName: "message"
            Layout.bottomMargin: sheet.scaled(8)
            text: sheet.popup.msg
            color: Theme.dimText
            horizontalAlignment: sheet.won ? Text.AlignHCenter : Text.AlignLeft
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.bottomMargin: sheet.scaled(8)
            implicitHeight: times.height + 2 * sheet.scaled(Theme.gap)
            visible: sheet.popup.playTime !== ""
            radius: sheet.scaled(Theme.radius)
            color: Theme.sunken

            ColumnLayout {
                id: times
                anchors.centerIn: parent
                width: parent.width - 2 * sheet.scaled(Theme.gap)
                spacing: sheet.scaled(4)

                Line {
                    objectName: "playTime"
                    text: sheet.popup.playTime
                    font { pixelSize: sheet.scaled(Theme.headingSize); weight: Font.DemiBold }
                }
                Line { objectName: "bestTime"; text: sheet.popup.bestTime; color: Theme.dimText }
            }
        }

        Choice { primary: true; iconName: "new_deal"; text: Texts.get("new_deal"); onClicked: App.RestartPlay(true) }
        Choice {
            visible: sheet.popup.canRestart
            iconName: "restart"
            text: Texts.get("restart")
            onClicked: App.RestartPlay(false)
        }
        Choice {
            visible: !sheet.won
            iconName: "statistics"
            text: Texts.get("statistics")
            onClicked: App.OpenStatsPopup()
        }
        Choice { iconName: "games"; text: Texts.get("change_game"); onClicked: App.ChangeGamePlay() }
    }
}
