// A picture from assets/, such as "icons/gem", drawn at its shown size and density.
import QtQuick

Item {
    id: picture

    property string name
    // Paints the whole picture in one colour.
    property color tint: "transparent"
    // For an opaque picture: fills the item and loses the edges, instead of fitting into it.
    property bool cover: false
    // Rounds the corners.
    property int radius: 0
    property alias asynchronous: image.asynchronous
    property alias cache: image.cache
    readonly property bool ready: image.status === Image.Ready

    Image {
        id: image
        width: Math.round(picture.width)
        height: Math.round(picture.height)
        sourceSize: Qt.size(width, height)
        opacity: picture.tint.a > 0 ? picture.tint.a : 1
        source: picture.name && width > 0 && height > 0
            ? `image://art/${picture.name}:${picture.cover ? "cover" : "fit"}:`
                + (picture.tint.a > 0 ? picture.tint.toString().slice(-6) : "")
                + `:${picture.radius && picture.radius / width}`
            : ""
    }
}
