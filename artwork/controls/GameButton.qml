import QtQuick
import ".."

// A card that gives under the finger; `tapped` is what the game listens to.
Item {
    id: root
    signal tapped()
    property color face: Theme.paper
    property color shade: Theme.paperShade
    property real radius: 18
    property bool pressed: area.pressed && area.containsMouse
    implicitWidth: 200
    implicitHeight: 64

    Rectangle {  // the card's edge, seen below it
        anchors.fill: parent
        anchors.topMargin: 6
        radius: root.radius
        color: root.shade
    }
    Rectangle {
        id: faceRect
        anchors.left: parent.left
        anchors.right: parent.right
        height: parent.height - 6
        y: root.pressed ? 4 : 0
        radius: root.radius
        color: root.face
        Behavior on y { NumberAnimation { duration: 60 } }
    }
    default property alias content: holder.data
    Item {
        id: holder
        anchors.fill: faceRect
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4
        onClicked: root.tapped()
    }
}
