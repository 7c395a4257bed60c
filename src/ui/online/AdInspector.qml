// What a tester sees of the advertising stand-in, which opens it only once it has started.
import QtQuick
import Baize

Sheet {
    objectName: "adInspector"
    maxWidth: 380
    title: Texts.get("inspector_title")
    onCloseClicked: App.serviceSheets.adInspector.Dismiss()

    ScrollArea {
        Emblem { icon: "check"; text: Texts.get("inspector_state") }
    }
}
