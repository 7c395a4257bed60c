// Every player's standing on one of the seven leaderboards.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject view: App.serviceSheets.leaderboards
    readonly property var boardNames: ["leaderboard_trophies", "leaderboard_1_star", "leaderboard_2_stars",
        "leaderboard_3_stars", "leaderboard_4_stars", "leaderboard_5_stars", "leaderboard_stars"]

    objectName: "leaderboards"
    tall: true
    maxWidth: 460
    maxHeight: 620
    title: Texts.get("leaderboards")
    onCloseClicked: view.Dismiss()

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: buttons.height
        radius: sheet.scaled(Theme.radius)
        color: Theme.sunken

        Row {
            id: buttons

            Repeater {
                model: sheet.boardNames

                LeaderButton {
                    required property int index
                    required property string modelData

                    num: index
                    zoom: sheet.zoom
                    width: buttons.parent.width / sheet.boardNames.length
                    text: Texts.get(modelData)
                }
            }
        }
    }

    Label {
        objectName: "boardName"
        Layout.fillWidth: true
        text: Texts.get(sheet.boardNames[sheet.view.num])
        font { pixelSize: sheet.scaled(Theme.headingSize); weight: Font.DemiBold }
    }

    ScrollArea {
        spacing: 4
        zoom: sheet.zoom

        Emblem { zoom: sheet.zoom; visible: sheet.view.failed; icon: "cloud"; text: Texts.get("service_unavailable") }

        Repeater {
            model: sheet.view.rows

            StandingRow {
                required property var modelData
                standing: modelData
                zoom: sheet.zoom
            }
        }
    }

    Button {
        Layout.fillWidth: true
        zoom: sheet.zoom
        iconName: "achievements"
        text: Texts.get("achievements")
        onClicked: sheet.view.AchievementsClicked()
    }
}
