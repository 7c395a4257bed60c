// The collected cards under their tiers' titles. Only the rows in sight exist, however many cards there are.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Baize

Sheet {
    id: sheet

    readonly property var tiers: App.collectablesPanel.tiers
    readonly property bool isEmpty: tiers.length === 0

    // Each row has `cards`, and the first of a tier also its `title`.
    function rowsOf(columns) {
        const rows = []
        for (const { title, cards } of tiers) {
            for (let first = 0; first < cards.length; first += columns)
                rows.push({ title: first === 0 ? title : "", cards: cards.slice(first, first + columns) })
        }
        return rows
    }

    objectName: "collectablesPanel"
    title: Texts.get("collectables")
    tall: !isEmpty
    maxWidth: isEmpty ? 380 : 680
    onCloseClicked: App.CloseCollectablesPanel()

    EmptyCollection { visible: sheet.isEmpty; zoom: sheet.zoom }

    Item {
        id: area

        readonly property int gap: sheet.scaled(10)
        readonly property int columns: Math.max(1, width / sheet.scaled(82))
        readonly property int cardWidth: (width - gap) / columns - gap
        readonly property var rows: sheet.rowsOf(columns)

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !sheet.isEmpty

        ListView {
            id: list
            objectName: "tierAreas"
            anchors.fill: parent
            model: area.width > 0 ? area.rows.length : 0
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 0
            pixelAligned: true
            clip: true
            T.ScrollBar.vertical: ThinBar { parent: area; x: area.width + 2; height: area.height }

            WheelScroll { view: list }

            delegate: Column {
                id: line

                required property int index
                readonly property var row: area.rows[index] ?? { title: "", cards: [] }

                bottomPadding: area.gap

                Heading { visible: text !== ""; text: line.row.title; height: sheet.scaled(40); zoom: sheet.zoom }

                Row {
                    leftPadding: area.gap
                    spacing: area.gap

                    Repeater {
                        model: line.row.cards
                        CollectedCard { width: area.cardWidth; zoom: sheet.zoom }
                    }
                }
            }
        }
    }
}
