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
    Image {  // the globe's lines, drawn once at the size they are shown, while the screen is made
        anchors.fill: parent
        asynchronous: true
        source: "qrc:/artwork/sea_lines.svg"
        sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
        smooth: true
    }
}
