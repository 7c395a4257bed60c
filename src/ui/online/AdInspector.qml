// What a tester sees of the advertising stand-in, which opens it only once it has started.
import QtQuick
import Baize

Sheet {
    id: sheet

    objectName: "adInspector"
    maxWidth: 380
    title: Texts.get("inspector_title")
    onCloseClicked: App.serviceSheets.adInspector.Dismiss()

    ScrollArea {
        zoom: sheet.zoom

        Emblem { zoom: sheet.zoom; icon: "check"; text: Texts.get("inspector_state") }
    }
}
