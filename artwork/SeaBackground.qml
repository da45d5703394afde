import QtQuick
import "."

// Night sea with the faint lines of a globe, drawn without shaders.
Item {
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.night }
            GradientStop { position: 1.0; color: Theme.sea }
        }
    }
    Repeater {  // meridians
        model: 7
        Rectangle {
            required property int index
            x: 240 - width / 2
            y: 80
            width: 60 + index * 100
            height: 700
            radius: width / 2
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.045)
            border.width: 1.5
        }
    }
    Repeater {  // parallels
        model: 6
        Rectangle {
            required property int index
            x: -40
            y: 150 + index * 110
            width: 560
            height: 1.5
            color: Qt.rgba(1, 1, 1, 0.04)
        }
    }
}
