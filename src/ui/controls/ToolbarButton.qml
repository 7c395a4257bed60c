// A child of a Toolbar: an icon over a label. One that is not `available` only looks so; its controller decides.
import QtQuick
import Baize

Item {
    id: button

    property alias iconName: icon.icon
    property alias text: label.text
    property bool available: true
    // Off for a child that only shows something.
    property bool pressable: true
    property bool primary: false
    property bool hovered: bar.hoveredButton === button
    property bool pressed: hovered && bar.pressed
    readonly property Item bar: parent.bar
    readonly property real zoom: bar.zoom
    readonly property int room: width - 2 * label.anchors.leftMargin
    // The largest size at which the label's longest word fits on a line, and the whole of it on two.
    readonly property real fittingSize: {
        const words = text.split(" ")
        const widest = Math.max(1, ...words.map(word => metrics.advanceWidth(word)))
        const whole = metrics.advanceWidth(text)
        return Theme.smallSize * Math.min(room / widest, 2 * room / whole, whole * zoom <= room ? zoom : 2 * zoom)
    }

    // How many lines the label takes at this size.
    function linesAt(size) {
        return metrics.advanceWidth(text) * size / Theme.smallSize <= room ? 1 : 2
    }

    width: pressable ? bar.cellWidth : bar.countCellWidth
    height: bar.cellHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        anchors { fill: parent; margins: Math.round(4 * button.zoom) }
        visible: button.primary || button.available && button.pressable && button.hovered
        radius: Math.round(Theme.radius * button.zoom)
        color: button.primary ? Qt.lighter(Theme.accent, button.hovered ? 1.08 : 1)
            : button.pressed ? Theme.pressed : Theme.raised
    }

    // Given whole, so that the sizes above are never worked out in another face of the font, which would be loaded for
    // nothing.
    FontMetrics {
        id: metrics
        font: Qt.font({ family: label.font.family, pixelSize: Theme.smallSize, weight: Font.Medium })
    }

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((button.height - height - label.lineHeight * button.bar.labelLines - label.anchors.topMargin) / 2)
        size: Math.round(26 * button.zoom)
        tint: button.primary ? Theme.inkOnAccent : "transparent"
        opacity: button.available ? 1 : 0.5
    }

    Label {
        id: label
        anchors { top: icon.bottom; topMargin: Math.round(4 * button.zoom); left: parent.left; right: parent.right }
        anchors.leftMargin: Math.round(3 * button.zoom)
        anchors.rightMargin: Math.round(3 * button.zoom)
        color: button.primary ? Theme.inkOnAccent : button.available ? Theme.text : "#808080"
        font { pixelSize: button.bar.labelSize; weight: Font.Medium }
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(font.pixelSize * 1.2)
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
    }
}
