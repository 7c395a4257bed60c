// The heading of a section of a panel.
import QtQuick
import QtQuick.Layouts
import Baize

Label {
    Layout.fillWidth: true
    color: Theme.accent
    font { pixelSize: Theme.headingSize; weight: Font.DemiBold }
}
