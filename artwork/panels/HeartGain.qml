import QtQuick
import ".."
import "../controls"

// A life won by eight right answers in a row: a heart that swells and fades.
Item {
    objectName: "Anim_Serdce"
    width: 90
    height: 90
    Icon { name: "heart"; anchors.fill: parent }
    Caption {
        anchors.centerIn: parent
        width: 60
        height: 40
        text: "+1"
        font.pixelSize: 26
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
