// The sound volume, in whole steps.
import QtQuick
import QtQuick.Templates as T
import Baize

T.Slider {
    id: slider

    property real zoom: 1

    implicitHeight: Math.round(Theme.touch * zoom)
    to: App.settingsPanel.maxVolume
    value: App.settingsPanel.soundVolume
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.TabFocus
    onMoved: App.settingsPanel.UpdateVolume(Math.round(value))

    background: Rectangle {
        y: (slider.height - height) / 2
        height: Math.round(6 * slider.zoom)
        radius: height / 2
        color: Theme.faintText

        Rectangle {
            width: slider.handle.x + slider.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: Math.round(slider.visualPosition * (slider.width - width))
        y: (slider.height - height) / 2
        width: Math.round(24 * slider.zoom)
        height: width
        radius: width / 2
        border { color: Theme.accent; width: slider.pressed || slider.visualFocus ? Math.round(3 * slider.zoom) : 0 }
    }
}
