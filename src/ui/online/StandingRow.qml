// One line of a leaderboard. The first three places wear a medal, and the player's own line stands out.
import QtQuick
import QtQuick.Layouts
import Baize

Rectangle {
    id: row

    required property var standing
    property real zoom: 1
    readonly property var medals: [Theme.accent, "#d9dee4", "#dda273"]
    readonly property bool hasMedal: standing.rank <= medals.length

    objectName: "standing " + standing.player
    Layout.fillWidth: true
    implicitHeight: Math.round(52 * zoom)
    radius: Math.round(Theme.radius * zoom)
    color: standing.isSelf ? Theme.hovered : Qt.alpha(Theme.text, 0.05)

    RowLayout {
        anchors { fill: parent; leftMargin: Math.round(Theme.gap * row.zoom); rightMargin: Math.round(16 * row.zoom) }
        spacing: Math.round(Theme.gap * row.zoom)

        Rectangle {
            implicitWidth: Math.round(30 * row.zoom)
            implicitHeight: Math.round(30 * row.zoom)
            radius: height / 2
            color: row.hasMedal ? row.medals[row.standing.rank - 1] : "transparent"

            Label {
                objectName: "rank"
                anchors.centerIn: parent
                zoom: row.zoom
                text: row.standing.rank
                color: row.hasMedal ? Theme.inkOnAccent : Theme.dimText
                font.weight: Font.Bold
            }
        }

        Label {
            Layout.fillWidth: true
            zoom: row.zoom
            text: row.standing.isSelf ? Texts.get("leaderboard_you", row.standing.player) : row.standing.player
            font.weight: row.standing.isSelf ? Font.DemiBold : Font.Normal
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
        }

        Label {
            objectName: "score"
            text: row.standing.score
            color: row.standing.isSelf ? Theme.accent : Theme.text
            font { pixelSize: Math.round(Theme.headingSize * row.zoom); weight: Font.Bold }
        }
    }
}
