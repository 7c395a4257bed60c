// The heading of a section of a panel.
import QtQuick
import QtQuick.Layouts
import Baize

Label {
    Layout.fillWidth: true
    color: Theme.accent
    font { pixelSize: Math.round(Theme.headingSize * zoom); weight: Font.DemiBold }
}
