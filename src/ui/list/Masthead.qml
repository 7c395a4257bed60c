// The name of the app, above the games.
import QtQuick
import Baize

Item {
    id: masthead

    required property bool roomy
    property real zoom: 1

    height: Math.round((roomy ? 100 : 64) * zoom)

    Icon {
        id: emblem
        anchors.verticalCenter: parent.verticalCenter
        icon: "app"
        size: Math.round((masthead.roomy ? 60 : 46) * masthead.zoom)
    }

    Column {
        anchors { left: emblem.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Math.round(Theme.gap * masthead.zoom)

        Label {
            text: Qt.application.displayName
            font { pixelSize: Math.round((masthead.roomy ? 30 : Theme.titleSize) * masthead.zoom); weight: Font.Bold }
        }
        Label {
            width: parent.width
            text: Texts.get("list_tagline", App.gameList.gameCount)
            color: Theme.accent
            font.pixelSize: Math.round((masthead.roomy ? 15 : Theme.smallSize) * masthead.zoom)
        }
    }
}
