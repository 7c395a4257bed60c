// The sound, and the ways to the language, the account and the app's own data.
import QtQuick
import QtQuick.Layouts
import Baize

ColumnLayout {
    id: tab

    readonly property QtObject settings: App.settingsPanel
    property real zoom: 1

    spacing: Math.round(8 * zoom)

    SettingsGroup {
        Layout.topMargin: Math.round(4 * tab.zoom)
        padding: 4
        zoom: tab.zoom

        SettingsRow {
            zoom: tab.zoom
            objectName: "language"
            iconName: "language"
            text: Texts.get("language")
            image: "flags/" + App.language
            onClicked: App.OpenLangPanel()
        }
        SettingsRow {
            zoom: tab.zoom
            visible: tab.settings.socialSignIn
            iconName: "sign_in"
            text: Texts.get("sign_in")
            onClicked: App.OpenSocialPanel()
        }
        SettingsRow {
            zoom: tab.zoom
            visible: tab.settings.achievements
            iconName: "achievements"
            text: Texts.get("achievements")
            onClicked: tab.settings.ShowAchievements()
        }
        SettingsRow { zoom: tab.zoom; iconName: "privacy"; text: Texts.get("privacy"); onClicked: tab.settings.ShowPolicyDetail() }
        SettingsRow {
            zoom: tab.zoom
            iconName: "clear_cache"
            text: Texts.get("clear_cache")
            onClicked: tab.settings.ShowClearCacheOption()
        }
    }

    SettingsHeading { zoom: tab.zoom; first: false; text: Texts.get("settings_sound") }
    SettingsGroup {
        zoom: tab.zoom
        OptionToggle { zoom: tab.zoom; objectName: "soundEffects"; text: Texts.get("option_sound_effects") }
        Label {
            objectName: "soundVolText"
            Layout.fillWidth: true
            Layout.topMargin: Math.round(8 * tab.zoom)
            text: `${Texts.get("sound_volume")} ${tab.settings.soundVolume}`
            font.pixelSize: Math.round(Theme.bodySize * tab.zoom)
        }
        VolumeSlider { zoom: tab.zoom; objectName: "soundVolume"; Layout.fillWidth: true }
    }
}
