import QtQuick
import ".."

// Where a country's picture is shown; decoded at the size it is drawn, off
// the UI thread: a new picture shows a frame or two after its slot.
Item {
    id: slot
    property string source
    property bool framed: true
    readonly property bool ready: picture.status === Image.Ready  // decoded and drawn
    Rectangle {  // a paper frame, like the question card's
        anchors.fill: parent
        visible: slot.framed
        radius: 18
        color: Theme.paper
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: slot.framed ? 5 : 0
        source: slot.source
        sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: true
        smooth: true
    }
}
