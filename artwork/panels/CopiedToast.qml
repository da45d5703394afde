import QtQuick
import ".."
import "../controls"

// Shows that the share text went to the clipboard.
Item {
    x: 170
    y: 560
    width: 140
    height: 80
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.panel
        border.color: Theme.right
        border.width: 2
    }
    Row {
        anchors.centerIn: parent
        spacing: 10
        Icon { name: "share"; width: 40; height: 40 }
        Icon { name: "clipboard"; width: 40; height: 40 }
    }
}
