// The colours and measures that every scene shares. The colours follow the chosen table.
pragma Singleton
import QtQuick
import Baize

QtObject {
    readonly property color table: App.tableColor
    readonly property color deep: App.tableColor2
    readonly property color accent: "#face71"
    readonly property color inkOnAccent: "#2b2108"
    readonly property color text: "#ffffff"
    readonly property color dimText: "#b8ffffff"
    readonly property color faintText: "#80ffffff"
    // Veils, to lay over either table colour.
    readonly property color raised: "#17ffffff"
    readonly property color hovered: "#26ffffff"
    readonly property color pressed: "#38ffffff"
    readonly property color sunken: "#40000000"
    readonly property color line: "#24ffffff"

    // Left to fall back by itself, Japanese or Korean could get the Chinese forms of the characters that they share.
    readonly property string font: ({ja: "Noto Sans CJK JP", ko: "Noto Sans CJK KR"})[App.language] ?? Qt.application.font.family
    readonly property int smallSize: 13
    readonly property int bodySize: 16
    readonly property int headingSize: 18
    readonly property int titleSize: 22

    readonly property int touch: 44
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int radius: 12
    readonly property int sheetRadius: 20

    // How much larger than in a window of 1280x800 (800x1280 upright) the chrome of a window of this size is drawn:
    // by as much as the window is larger, as a board grows, and up to twice. Smaller windows keep the measures above.
    function zoomFor(width, height) {
        const wide = width > height
        return Math.max(1, Math.min(2, wide ? Math.min(width / 1280, height / 800) : Math.min(width / 800, height / 1280)))
    }
}
