// One of assets/icons/, by its name.
import QtQuick
import Baize

Picture {
    property string icon
    property int size: 24

    name: icon ? "icons/" + icon : ""
    implicitWidth: size
    implicitHeight: size
}
