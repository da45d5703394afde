import QtQuick
import ".."
import "../controls"

// Our own quiet strip where an advert would stand.
Item {
    x: 0
    y: 752
    width: 480
    height: 48
    Rectangle {
        anchors.fill: parent
        color: Theme.nightDeep
        opacity: 0.92
    }
    Row {
        anchors.centerIn: parent
        spacing: 10
        Icon { name: "globe"; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            text: "Ruravadid"
            width: 120
            height: 40
            font.pixelSize: 18
            color: Theme.mist
        }
    }
}
