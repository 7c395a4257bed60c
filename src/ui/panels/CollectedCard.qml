// One picture of the collection, with the number of copies that it stands for when they are too many to show.
import QtQuick
import Baize

Board {
    id: card

    required property var modelData

    objectName: "collectedCard"
    height: Math.round(width * 96 / 71)
    picture: modelData.picture

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        visible: card.modelData.count > 1
        width: count.contentWidth + 10
        height: 20
        radius: height / 2
        color: "#d0000000"

        Label {
            id: count
            anchors.centerIn: parent
            width: card.width - 12
            text: Texts.get("collectables_count", card.modelData.count)
            font { pixelSize: Theme.smallSize; weight: Font.Bold }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
