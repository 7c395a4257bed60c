// May usage be recorded? The two answers look the same, and neither is chosen beforehand.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    component Answer: Button {
        required property bool accepts

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        zoom: sheet.zoom
        onClicked: App.serviceSheets.consent.Answer(accepts)
    }

    objectName: "consentSheet"
    closable: false
    title: Texts.get("privacy_title")
    spacing: Theme.margin

    ScrollArea {
        zoom: sheet.zoom

        Emblem { zoom: sheet.zoom; icon: "privacy"; text: Texts.get("consent_question"); textColor: Theme.text }

        Repeater {
            model: ["privacy_analytics_1", "consent_change"]

            Label {
                required property string modelData

                Layout.fillWidth: true
                text: Texts.get(modelData)
                color: Theme.dimText
                font.pixelSize: sheet.scaled(Theme.smallSize + 1)
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: sheet.scaled(Theme.gap)

        Answer { objectName: "refuse"; accepts: false; text: Texts.get("consent_refuse") }
        Answer { objectName: "accept"; accepts: true; text: Texts.get("consent_accept") }
    }
}
