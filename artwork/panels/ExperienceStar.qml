import QtQuick
import ".."
import "../controls"

// The experience the video paid, flying out of the screen's centre.
Item {
    objectName: "Zvezda_512"
    width: 220
    height: 220
    Icon { name: "star"; anchors.fill: parent }
    Caption {
        objectName: "txt_opit"
        anchors.centerIn: parent
        width: 120
        height: 60
        font.pixelSize: 36
        font.bold: true
        color: Theme.ink
        wrapMode: Text.NoWrap
    }
}
