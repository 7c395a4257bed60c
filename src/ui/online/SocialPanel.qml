// The offer to sign in. Declining signs the player out; the close button changes nothing.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject popup: App.socialPanel

    objectName: "socialPanel"
    maxWidth: 380
    title: Texts.get("social_title")
    onCloseClicked: App.CloseSocialPanel()

    ScrollArea {
        spacing: 8
        zoom: sheet.zoom

        Emblem { Layout.bottomMargin: sheet.scaled(Theme.gap); zoom: sheet.zoom; icon: "cloud"; text: Texts.get("social_offer") }

        Label {
            objectName: "signedInMessage"
            Layout.fillWidth: true
            Layout.bottomMargin: sheet.scaled(Theme.gap)
            visible: sheet.popup.signedIn
            zoom: sheet.zoom
            text: Texts.get("social_sign_in_current", Texts.get("social_sign_in_facebook"))
            color: Theme.accent
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            objectName: "signIn"
            Layout.fillWidth: true
            visible: sheet.popup.canSignIn
            zoom: sheet.zoom
            primary: !sheet.popup.signedIn
            iconName: "sign_in"
            text: Texts.get(sheet.popup.signedIn ? "social_other_account" : "sign_in")
            onClicked: sheet.popup.LogInWithFacebook()
        }

        Button {
            objectName: "decline"
            zoom: sheet.zoom
            Layout.fillWidth: true
            text: Texts.get(sheet.popup.signedIn ? "social_sign_out" : "social_decline")
            onClicked: sheet.popup.ClosePopup()
        }
    }
}
