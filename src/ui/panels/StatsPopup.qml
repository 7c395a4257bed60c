// The statistics of the game in play, or in their place the box that resets them.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject popup: App.statsPopup

    component Line: Label { Layout.fillWidth: true; zoom: sheet.zoom }
    component Choices: RowLayout {
        Layout.topMargin: sheet.scaled(8)
        Layout.fillHeight: false
        spacing: sheet.scaled(Theme.gap)
    }

    component Choice: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: sheet.scaled(200)
        Layout.minimumWidth: implicitWidth
        zoom: sheet.zoom
    }

    // A figure that there is nothing to show for yet, before the first game or the first win, shows a dash.
    component Figure: Rectangle {
        id: figure

        property string text
        property alias caption: caption.text

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitHeight: lines.implicitHeight + 2 * lines.y
        radius: sheet.scaled(Theme.radius)
        color: Theme.sunken

        ColumnLayout {
            id: lines
            x: sheet.scaled(8)
            y: sheet.scaled(14)
            width: parent.width - 2 * x
            spacing: sheet.scaled(2)

            Line {
                id: value
                objectName: "value"
                text: figure.text || "\u2013"
                color: figure.text ? Theme.accent : Theme.faintText
                font { pixelSize: sheet.scaled(28); weight: Font.Bold }
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Line {
                id: caption
                color: Theme.dimText
                font.pixelSize: sheet.scaled(Theme.smallSize)
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    objectName: "statsPopup"
    maxWidth: 380
    title: Texts.get(popup.confirm ? "stats_reset_title" : "statistics")
    onCloseClicked: popup.Close()

    ScrollArea {
        visible: !sheet.popup.confirm
        zoom: sheet.zoom

        RowLayout {
            spacing: sheet.scaled(Theme.gap)

            Figure { objectName: "winRate"; text: sheet.popup.winRate; caption: Texts.get("stats_win_rate") }
            Figure { objectName: "bestTime"; text: sheet.popup.bestTime; caption: Texts.get("stats_best_time") }
        }

        Line { objectName: "played"; text: sheet.popup.played }
        Line { objectName: "wins"; text: sheet.popup.wins }
        Line { objectName: "began"; text: sheet.popup.began; color: Theme.dimText }

        Choices {
            Choice {
                objectName: "reset"
                enabled: sheet.popup.canReset
                text: Texts.get("stats_reset")
                onClicked: sheet.popup.ShowResetConfirm()
            }
            Choice { primary: true; text: Texts.get("back"); onClicked: sheet.popup.Close() }
        }
    }

    ScrollArea {
        visible: sheet.popup.confirm
        zoom: sheet.zoom
        onVisibleChanged: {
            confirmInput.clear()
            confirmInput.focus = visible
        }

        Line { objectName: "confirmDesc"; text: sheet.popup.confirmDesc; lineHeight: 1.15 }

        TextField {
            id: confirmInput
            objectName: "confirmInput"
            Layout.fillWidth: true
            zoom: sheet.zoom
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
            onTextChanged: sheet.popup.InputChanged(text)
            onAccepted: sheet.popup.PerformReset()
        }

        Choices {
            Choice { text: Texts.get("cancel"); onClicked: sheet.popup.Close() }
            Choice {
                objectName: "ok"
                primary: true
                text: Texts.get("ok")
                opacity: sheet.popup.okOpacity
                onClicked: sheet.popup.PerformReset()
            }
        }
    }
}
