// The numbered tiles of one of the controller's SelectableThumbs.
import QtQuick
import Baize

ThumbGrid {
    id: grid

    spacing: Math.round(10 * zoom)

    required property QtObject thumbs
    // The name of a tile's picture, with %1 for its number.
    required property string images
    property real aspect: 1
    property bool onPaper: false
    property real zoom: 1

    signal selected(int num)

    Repeater {
        model: grid.thumbs.count

        SelectableThumb {
            required property int index

            width: grid.cellWidth
            text: index + 1
            image: grid.width > 0 ? grid.images.arg(index) : ""
            // Some pictures take several frames to draw.
            asynchronous: true
            aspect: grid.aspect
            onPaper: grid.onPaper
            zoom: grid.zoom
            checked: index === grid.thumbs.chosen
            costInGems: grid.thumbs.costs[index]
            enabled: grid.thumbs.interactable[index]
            onClicked: grid.selected(index)
        }
    }
}
