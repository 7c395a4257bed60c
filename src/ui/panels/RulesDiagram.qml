// The slots of the board, with labels that keep their size whatever the board's scale.
import QtQuick
import Baize

Rectangle {
    id: diagram

    // The board takes three quarters of the scale that would fill this.
    required property size rulesArea
    readonly property size gameSize: App.rulesPanel.gameSize
    readonly property real boardScale: gameSize.width > 0
        ? 0.75 * Math.min(rulesArea.width / gameSize.width, rulesArea.height / gameSize.height) : 0

    // A label is centred across what it names, and lowered by its drop: onto the lower edge of a row of slots, so that
    // it covers their edge rather than the rank or the picture in their middle. It may cover no more than the outer
    // quarter of a slot that it names: where the slots are too small for that, it stands just below them, or above.
    // Each stays inside the plate, which grows to hold it, and gives way to the earlier ones by the least step up or
    // down.
    function placeLabels(labels) {
        const gap = 2
        const inside = (middle, length, room) =>
            Math.round(Math.max(gap, Math.min(middle - length / 2, room - length - gap)))
        const overlap = (a, b) => a.x < b.x + b.width + gap && b.x < a.x + a.width + gap
            && a.y < b.y + b.height + gap && b.y < a.y + a.height + gap
        const onScreen = box => ({ x: board.x + box.x * boardScale, y: board.y + box.y * boardScale,
                                   width: box.width * boardScale, height: box.height * boardScale })
        const covers = (label, slot) => label.x < slot.x + slot.width && slot.x < label.x + label.width
            && Math.min(label.y + label.height, slot.y + slot.height) - Math.max(label.y, slot.y) > slot.height / 4
        const reach = board.y + board.height + labels.length * (metrics.height + 2 * gap + 4)
        const placed = []
        for (const { text, centre, drop, named } of labels) {
            const lines = text.split("\n")
            const slots = named.map(onScreen)
            const label = {
                text,
                width: Math.ceil(Math.max(...lines.map(line => metrics.advanceWidth(line)))) + 10,
                height: Math.ceil(metrics.height) * lines.length + 4
            }
            label.x = inside(board.x + centre.x * boardScale, label.width, width)
            const hung = board.y + (centre.y + drop) * boardScale - label.height / 2
            for (let step = 0; Math.abs(step) <= reach; step = step > 0 ? -step : 1 - step) {
                label.y = Math.round(Math.max(gap, hung + step))
                if (!placed.some(other => overlap(label, other)) && !slots.some(slot => covers(label, slot)))
                    break
            }
            placed.push(label)
        }
        return placed
    }

    readonly property var placedLabels: placeLabels(App.rulesPanel.labels)

    objectName: "diagram"
    visible: gameSize.width > 0
    implicitHeight: Math.ceil(Math.max(board.y + board.height + 8,
                                       ...placedLabels.map(label => label.y + label.height + 6)))
    radius: Theme.radius
    color: Theme.sunken

    Board {
        id: board
        objectName: "gameBoard"
        x: Math.round((diagram.width - width) / 2)
        y: Theme.gap
        width: diagram.gameSize.width * diagram.boardScale
        height: diagram.gameSize.height * diagram.boardScale
        picture: App.rulesPanel.gameBoard
    }

    FontMetrics {
        id: metrics
        font { family: Theme.font; pixelSize: diagram.width < 400 ? 11 : Theme.smallSize; weight: Font.DemiBold }
    }

    Repeater {
        model: diagram.placedLabels

        Rectangle {
            required property var modelData

            objectName: "gameLabel"
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: 6
            color: Theme.accent

            Label {
                anchors.centerIn: parent
                text: parent.modelData.text
                color: Theme.inkOnAccent
                font: metrics.font
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
