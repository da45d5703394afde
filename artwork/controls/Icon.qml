import QtQuick
import ".."

// A drawn icon, decoded at the size it is shown so it stays sharp.
Image {
    property string name
    source: name ? "qrc:/artwork/icons/" + name + ".svg" : ""
    sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
    fillMode: Image.PreserveAspectFit
    smooth: true
}
