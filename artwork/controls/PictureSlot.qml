import QtQuick
import ".."

// Where a country's picture is shown; decoded at the size it is drawn.
Item {
    id: slot
    property string source
    property bool framed: true
    Rectangle {  // a paper frame, like the question card's
        anchors.fill: parent
        visible: slot.framed
        radius: 18
        color: Theme.paper
    }
    Image {
        anchors.fill: parent
        anchors.margins: slot.framed ? 5 : 0
        source: slot.source
        sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: true
        smooth: true
    }
}
