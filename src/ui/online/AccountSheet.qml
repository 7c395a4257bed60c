// Name and password, to sign in with or to create an account from.
import QtQuick
import QtQuick.Layouts
import Baize

Sheet {
    id: sheet

    readonly property QtObject account: App.serviceSheets.account
    readonly property bool covered: App.serviceSheets.consent.shown

    objectName: "accountSheet"
    maxWidth: 380
    title: Texts.get("account_title")
    onCloseClicked: account.Dismiss()
    onCoveredChanged: if (!covered) name.forceActiveFocus()
    Component.onCompleted: name.forceActiveFocus()

    Emblem {
        // The sheet keeps its size.
        Layout.topMargin: Math.max(0, form.implicitHeight - implicitHeight) / 2
        Layout.bottomMargin: Layout.topMargin
        visible: sheet.account.signedIn
        zoom: sheet.zoom
        icon: "check"
        text: Texts.get("social_sign_in_current", Texts.get("social_sign_in_facebook"))
        textColor: Theme.text
    }

    ScrollArea {
        id: form
        visible: !sheet.account.signedIn
        spacing: 8
        zoom: sheet.zoom

        TextField {
            id: name
            objectName: "name"
            Layout.fillWidth: true
            zoom: sheet.zoom
            iconName: "sign_in"
            placeholderText: Texts.get("account_name")
            maximumLength: 64
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: password.forceActiveFocus()
        }

        TextField {
            id: password
            objectName: "password"
            Layout.fillWidth: true
            zoom: sheet.zoom
            iconName: "lock"
            placeholderText: Texts.get("account_password")
            echoMode: TextInput.Password
            onAccepted: signIn.clicked()
        }

        Label {
            objectName: "notice"
            Layout.fillWidth: true
            // Room for two lines, so that the buttons stay where they are.
            Layout.minimumHeight: sheet.scaled(Theme.touch)
            text: Texts.get(sheet.account.busy ? "service_waiting" : sheet.account.problem || "account_hint")
            color: sheet.account.problem ? Theme.accent : Theme.dimText
            font { pixelSize: sheet.scaled(Theme.smallSize + 1); weight: sheet.account.problem ? Font.DemiBold : Font.Normal }
        }

        GridLayout {
            // A low window has them side by side.
            columns: sheet.height < 420 ? 2 : 1
            columnSpacing: sheet.scaled(8)
            rowSpacing: sheet.scaled(8)

            Button {
                id: signIn
                objectName: "signIn"
                Layout.fillWidth: true
                zoom: sheet.zoom
                Layout.fillHeight: true
                enabled: !sheet.account.busy
                primary: true
                text: Texts.get("sign_in")
                onClicked: sheet.account.SignIn(name.text, password.text)
            }

            Button {
                objectName: "create"
                Layout.fillWidth: true
                zoom: sheet.zoom
                Layout.fillHeight: true
                enabled: !sheet.account.busy
                text: Texts.get("account_create")
                onClicked: sheet.account.Create(name.text, password.text)
            }
        }
    }
}
