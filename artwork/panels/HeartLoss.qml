import QtQuick
import ".."
import "../controls"

// A life lost on a wrong pick: a heart that rises from the option and fades.
Item {
    objectName: "Anim_Serdce_Vichet"
    width: 64
    height: 64
    Icon { name: "heart"; anchors.fill: parent }
    Caption {
        anchors.centerIn: parent
        width: 50
        height: 34
        text: "-1"
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
