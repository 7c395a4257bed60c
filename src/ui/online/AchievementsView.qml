// The achievements that were reported for the player.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject view: App.serviceSheets.achievements

    objectName: "achievements"
    maxWidth: 380
    title: Texts.get("achievements")
    onCloseClicked: view.Dismiss()

    ScrollArea {
        zoom: sheet.zoom

        Emblem {
            zoom: sheet.zoom
            visible: sheet.view.rows.length === 0
            icon: "achievements"
            text: Texts.get(sheet.view.loading ? "service_waiting"
                : sheet.view.failed ? "service_unavailable" : "achievements_none")
        }

        Repeater {
            model: sheet.view.rows

            RowLayout {
                id: row

                required property string modelData

                spacing: sheet.scaled(Theme.gap)

                Icon { icon: "achievements"; size: sheet.scaled(32); tint: Theme.accent }
                Label { Layout.fillWidth: true; zoom: sheet.zoom; text: row.modelData }
            }
        }
    }
}
