import QtQuick
import ".."

// The world strip of the level map in tiles cut when the game is built,
// decoded off the UI thread (the first showing of the map draws the sea alone
// for a few frames). Only the tiles in the view are drawn: each drawn tile
// holds a copy of its pixels for the renderer.
Item {
    id: strip
    readonly property int tileWidth: 360
    readonly property int viewWidth: 480
    width: 2520
    height: 640

    Repeater {
        model: strip.width / strip.tileWidth
        Image {
            required property int index
            objectName: "strip_" + index
            readonly property real leftEdge: index * strip.tileWidth
            readonly property real shownAt: strip.parent.x + strip.x + leftEdge
            readonly property bool near: shownAt < strip.viewWidth && shownAt + strip.tileWidth > 0
            x: leftEdge
            width: strip.tileWidth
            height: strip.height
            visible: near
            source: "qrc:/levelmap/" + (Theme.scale > 1 ? "2x/" : "1x/") + index + ".png"
            sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
            asynchronous: true
            smooth: true
        }
    }
}
