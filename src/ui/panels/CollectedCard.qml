// One picture of the collection, with the number of copies that it stands for when they are too many to show.
import QtQuick
import Baize

Board {
    id: card

    required property var modelData
    property real zoom: 1

    objectName: "collectedCard"
    height: Math.round(width * 96 / 71)
    picture: modelData.picture

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Math.round(4 * card.zoom) }
        visible: card.modelData.count > 1
        width: count.contentWidth + Math.round(10 * card.zoom)
        height: Math.round(20 * card.zoom)
        radius: height / 2
        color: "#d0000000"

        Label {
            id: count
            anchors.centerIn: parent
            width: card.width - Math.round(12 * card.zoom)
            text: Texts.get("collectables_count", card.modelData.count)
            font { pixelSize: Math.round(Theme.smallSize * card.zoom); weight: Font.Bold }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
