// The sound, and the ways to the language, the account and the app's own data.
import QtQuick
import QtQuick.Layouts
import Baize

ColumnLayout {
    id: tab

    readonly property QtObject settings: App.settingsPanel

    spacing: 8

    SettingsGroup {
        Layout.topMargin: 4
        padding: 4

        SettingsRow {
            objectName: "language"
            iconName: "language"
            text: Texts.get("language")
            image: "flags/" + App.language
            onClicked: App.OpenLangPanel()
        }
        SettingsRow {
            visible: tab.settings.socialSignIn
            iconName: "sign_in"
            text: Texts.get("sign_in")
            onClicked: App.OpenSocialPanel()
        }
        SettingsRow {
            visible: tab.settings.achievements
            iconName: "achievements"
            text: Texts.get("achievements")
            onClicked: tab.settings.ShowAchievements()
        }
        SettingsRow { iconName: "privacy"; text: Texts.get("privacy"); onClicked: tab.settings.ShowPolicyDetail() }
        SettingsRow {
            iconName: "clear_cache"
            text: Texts.get("clear_cache")
            onClicked: tab.settings.ShowClearCacheOption()
        }
    }

    Heading { Layout.topMargin: Theme.gap; text: Texts.get("settings_sound") }
    SettingsGroup {
        OptionToggle { objectName: "soundEffects"; text: Texts.get("option_sound_effects") }
        Label {
            objectName: "soundVolText"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: `${Texts.get("sound_volume")} ${tab.settings.soundVolume}`
        }
        VolumeSlider { objectName: "soundVolume"; Layout.fillWidth: true }
    }
}
