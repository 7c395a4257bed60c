// The switch of the option that it is named after.
import QtQuick.Layouts
import Baize

CustomToggle {
    Layout.fillWidth: true
    checked: App.settingsPanel.toggles[objectName]
    onToggled: App.settingsPanel.UpdateOptions(objectName, checked)
}
