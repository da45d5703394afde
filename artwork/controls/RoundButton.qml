import QtQuick
import ".."

// A round icon button of at least 48 units.
Item {
    id: root
    signal tapped()
    property string icon
    property color face: Theme.panel
    property real iconScale: 0.56
    width: 52
    height: 52
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.face
        border.color: Qt.rgba(1, 1, 1, 0.16)
        border.width: 1.5
        scale: area.pressed && area.containsMouse ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: 60 } }
        Icon {
            anchors.centerIn: parent
            width: parent.width * root.iconScale
            height: width
            name: root.icon
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4
        onClicked: root.tapped()
    }
}
