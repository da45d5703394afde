import QtQuick
import "."

// The window: a 480 x 800 stage, scaled to fit with its proportions kept.
Item {
    id: window
    width: 480
    height: 800

    Rectangle {  // the sea beyond the stage's edges on wide windows
        anchors.fill: parent
        color: Theme.nightDeep
    }
    Repeater {  // the stage's frame where the window is wider or taller: a soft shade, a gold line
        id: frame
        model: 4
        readonly property bool margin: window.width > 480 * stage.fit + 1 || window.height > 800 * stage.fit + 1
        Rectangle {
            required property int index
            readonly property real grow: index === 3 ? 1.5 : 14 - index * 4
            x: stage.x - grow
            y: stage.y - grow
            width: 480 * stage.fit + 2 * grow
            height: 800 * stage.fit + 2 * grow
            radius: grow
            color: index === 3 ? Theme.gold : "#000000"
            opacity: index === 3 ? 0.45 : 0.12 + index * 0.08
            visible: frame.margin  // nothing to frame, nothing to draw
        }
    }

    Item {
        id: stage
        objectName: "stage"
        width: 480
        height: 800
        clip: true
        readonly property real fit: Math.min(window.width / 480, window.height / 800)
        transformOrigin: Item.TopLeft
        scale: fit
        x: (window.width - 480 * fit) / 2
        y: (window.height - 800 * fit) / 2
        onFitChanged: Theme.scale = fit * Screen.devicePixelRatio

        SeaBackground { anchors.fill: parent }
        Item {
            id: screenLayer
            objectName: "screenLayer"
            anchors.fill: parent
        }
        Item {
            id: overlayLayer
            objectName: "overlayLayer"
            anchors.fill: parent
        }
    }
    Component.onCompleted: Theme.scale = stage.fit * Screen.devicePixelRatio
}
