// The heading of a group of settings, at the settings' size.
import QtQuick.Layouts
import Baize

Heading {
    // The first stands at the top; the others keep a gap from the group above.
    property bool first: true

    Layout.topMargin: first ? 0 : Math.round(Theme.gap * zoom)
}
