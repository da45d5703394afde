import QtQuick
import ".."

// An achievement: a medal with its level's part of the world on the face and
// its question kind on a badge. Drawn translucent; the game makes an earned
// one opaque, and `glow` rings the chosen one.
Item {
    id: medal
    signal tapped()
    property string world
    property string kind
    property bool glow: false
    readonly property bool earned: opacity >= 1
    width: 76
    height: 118
    opacity: 0.42

    Repeater {  // the glow, drawn as soft rings within the tile
        model: 4
        Rectangle {
            required property int index
            visible: medal.glow
            width: 64 + index * 4
            height: width
            radius: width / 2
            x: (medal.width - width) / 2
            y: 37 - height / 2
            color: "transparent"
            border.color: Theme.gold  // gold reads even through an unearned medal's veil
            border.width: 4
            opacity: 1 - index * 0.22
        }
    }
    Rectangle {  // the ribbon's two tails
        x: 22; y: 56; width: 14; height: 44; rotation: 14
        color: medal.earned ? Theme.wrong : Theme.mist
    }
    Rectangle {
        x: 40; y: 56; width: 14; height: 44; rotation: -14
        color: medal.earned ? "#C94A47" : Theme.mist
    }
    Rectangle {
        id: disc
        width: 60
        height: 60
        radius: 30
        x: 8
        y: 7
        color: medal.earned ? Theme.goldShade : "#8FA3B3"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: width / 2
            color: Theme.sea
            border.color: medal.earned ? Theme.gold : Theme.paperShade
            border.width: 3
            Image {
                anchors.centerIn: parent
                width: 36
                height: 36
                source: medal.world ? "qrc:/artwork/icons/world_" + medal.world + ".svg" : ""
                sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
            }
        }
    }
    Rectangle {  // the question kind
        width: 36
        height: 36
        radius: 18
        x: (medal.width - width) / 2
        y: 72
        color: Theme.paper
        border.color: medal.earned ? Theme.gold : Theme.paperShade
        border.width: 2.5
        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            source: medal.kind ? "qrc:/artwork/icons/kind_" + medal.kind + ".svg" : ""
            sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
        }
    }
    Image {  // earned: a tick; not earned: a lock
        x: 50
        y: 0
        width: 24
        height: 24
        source: "qrc:/artwork/icons/" + (medal.earned ? "check" : "lock") + ".svg"
        sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
    }
    MouseArea {
        anchors.fill: parent
        onClicked: medal.tapped()
    }
}
