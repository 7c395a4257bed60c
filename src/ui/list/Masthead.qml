// The name of the app, above the games.
import QtQuick
import Baize

Item {
    id: masthead

    required property bool roomy

    height: roomy ? 100 : 64

    Icon { id: emblem; anchors.verticalCenter: parent.verticalCenter; icon: "app"; size: masthead.roomy ? 60 : 46 }

    Column {
        anchors { left: emblem.right; right: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Label {
            text: Qt.application.displayName
            font { pixelSize: masthead.roomy ? 30 : Theme.titleSize; weight: Font.Bold }
        }
        Label {
            width: parent.width
            text: Texts.get("list_tagline", App.gameList.gameCount)
            color: Theme.accent
            font.pixelSize: masthead.roomy ? 15 : Theme.smallSize
        }
    }
}
