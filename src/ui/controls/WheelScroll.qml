// Put inside a Flickable: moves it a steady step for each notch of the wheel, in place of Qt's sluggish flick.
import QtQuick

WheelHandler {
    required property Flickable view
    readonly property real pixelsPerAngle: 0.8

    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const wanted = view.contentY - (event.pixelDelta.y || event.angleDelta.y * pixelsPerAngle)
        const last = view.originY + view.contentHeight + view.bottomMargin - view.height
        view.cancelFlick()
        view.contentY = Math.round(Math.max(view.originY - view.topMargin, Math.min(wanted, last)))
    }
}
