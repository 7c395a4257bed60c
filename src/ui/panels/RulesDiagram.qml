// The slots of the board, with labels that keep their size whatever the board's scale.
import QtQuick
import Baize

Rectangle {
    id: diagram

    // The board takes three quarters of the scale that would fill this.
    required property size rulesArea
    // Grows the labels and the plate's margins with the sheet.
    property real zoom: 1
    readonly property size gameSize: App.rulesPanel.gameSize
    readonly property real boardScale: gameSize.width > 0
        ? 0.75 * Math.min(rulesArea.width / gameSize.width, rulesArea.height / gameSize.height) : 0

    // A label is centred across what it names, and lowered by its drop: onto the lower edge of a row of slots, so that
    // it covers their edge rather than the rank or the picture in their middle. It may cover no more than the outer
    // quarter of a slot that it names, and nothing of any other slot: where the slots are too small for that, it stands
    // just below them, or above. Each stays inside the plate, which grows to hold it, and gives way to the earlier ones
    // by the least step up or down. A label that finds no such place with nothing but labels between it and what it
    // names, as between rows of slots too close for it, stands in the plate's margin above the board, or below it, with
    // a short line down or up to what it names; the board then moves down to make room above it.
    function placeLabels(labels, slotBoxes) {
        const gap = Math.round(2 * zoom)
        const top = Math.round(Theme.gap * zoom)
        const inside = (middle, length, room) =>
            Math.round(Math.max(gap, Math.min(middle - length / 2, room - length - gap)))
        const overlap = (a, b) => a.x < b.x + b.width + gap && b.x < a.x + a.width + gap
            && a.y < b.y + b.height + gap && b.y < a.y + a.height + gap
        const onScreen = box => ({ x: board.x + box.x * boardScale, y: top + box.y * boardScale,
                                   width: box.width * boardScale, height: box.height * boardScale })
        const across = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width
        const depth = (a, b) => Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
        const covers = (label, slot) => across(label, slot) && depth(label, slot) > slot.height / 4
        const touches = (label, slot) => across(label, slot) && depth(label, slot) > 0
        const slots = slotBoxes.map(onScreen)
        const boardTop = top
        const boardBottom = top + gameSize.height * boardScale
        const reach = boardBottom + labels.length * (metrics.height + 2 * gap + 4)
        // In the order of the labels, whether they stand aside or not.
        const result = []
        const placed = []
        const aside = []
        for (const { text, centre, drop, named } of labels) {
            const lines = text.split("\n")
            const mine = named.map(onScreen)
            const others = slots.filter(slot => !mine.some(box => Math.abs(box.x - slot.x) < 0.01
                                                                  && Math.abs(box.y - slot.y) < 0.01))
            const label = {
                text,
                width: Math.ceil(Math.max(...lines.map(line => metrics.advanceWidth(line)))) + Math.round(10 * zoom),
                height: Math.ceil(metrics.height) * lines.length + Math.round(4 * zoom),
                leader: null
            }
            label.x = inside(board.x + centre.x * boardScale, label.width, width)
            const span = mine.length > 0 ? { top: Math.min(...mine.map(box => box.y)),
                                               bottom: Math.max(...mine.map(box => box.y + box.height)) } : null
            // Nothing but labels may stand between a label and the slots that it names.
            const near = () => {
                if (!span) return true
                const below = label.y >= span.bottom
                const gapTop = below ? span.bottom : label.y + label.height
                const gapBottom = below ? label.y : span.top
                return gapBottom <= gapTop || !others.some(slot => touches(
                    { x: label.x, width: label.width, y: gapTop, height: gapBottom - gapTop }, slot))
            }
            const hung = top + (centre.y + drop) * boardScale - label.height / 2
            let found = false
            for (let step = 0; Math.abs(step) <= reach; step = step > 0 ? -step : 1 - step) {
                label.y = Math.round(Math.max(gap, hung + step))
                if (!placed.some(other => overlap(label, other)) && !mine.some(slot => covers(label, slot))
                    && !others.some(slot => touches(label, slot))) {
                    found = near()
                    break
                }
            }
            if (!found) aside.push({ label, named: span, others })
            else placed.push(label)
            result.push(label)
        }
        // Those that stand aside go where no slot lies between them and what they name: above the board, or below.
        for (const { label, named, others } of aside) {
            const strip = (y, height) => ({ x: label.x + label.width / 2 - gap, width: 2 * gap, y, height })
            const above = !others.some(slot => touches(strip(boardTop, named.top - boardTop), slot))
            if (above) {
                label.y = boardTop - gap - label.height
                while (placed.some(other => overlap(label, other))) label.y -= label.height + gap
                label.leader = { y: label.y + label.height, height: named.top - label.y - label.height }
            } else {
                label.y = Math.round(boardBottom + gap)
                while (placed.some(other => overlap(label, other))) label.y += label.height + gap
                label.leader = { y: named.bottom, height: label.y - named.bottom }
            }
            placed.push(label)
        }
        // The room that the board makes above it for the labels there.
        const shift = Math.max(0, gap - Math.min(gap, ...placed.map(label => label.y)))
        for (const label of result) {
            label.y += shift
            if (label.leader) label.leader.y += shift
        }
        return { labels: result, shift }
    }

    readonly property var placement: placeLabels(App.rulesPanel.labels, App.rulesPanel.slotBoxes)
    readonly property var placedLabels: placement.labels

    objectName: "diagram"
    visible: gameSize.width > 0
    implicitHeight: Math.ceil(Math.max(board.y + board.height + Math.round(8 * zoom),
                                       ...placedLabels.map(label => label.y + label.height + Math.round(6 * zoom))))
    radius: Math.round(Theme.radius * zoom)
    color: Theme.sunken

    Board {
        id: board
        objectName: "gameBoard"
        x: Math.round((diagram.width - width) / 2)
        y: Math.round(Theme.gap * diagram.zoom) + diagram.placement.shift
        width: diagram.gameSize.width * diagram.boardScale
        height: diagram.gameSize.height * diagram.boardScale
        picture: App.rulesPanel.gameBoard
    }

    FontMetrics {
        id: metrics
        font { family: Theme.font; pixelSize: Math.round((diagram.width < 400 * diagram.zoom ? 11 : Theme.smallSize) * diagram.zoom); weight: Font.DemiBold }
    }

    // The lines from the labels that stand aside to what they name.
    Repeater {
        model: diagram.placedLabels.filter(label => label.leader !== null)

        Rectangle {
            required property var modelData

            x: Math.round(modelData.x + modelData.width / 2 - width / 2)
            y: Math.round(modelData.leader.y)
            width: Math.max(1, Math.round(2 * diagram.zoom))
            height: Math.round(modelData.leader.height)
            color: Theme.accent
        }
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
            radius: Math.round(6 * diagram.zoom)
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
