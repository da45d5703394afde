import QtQuick
import ".."
import "../controls"

// The hint for 50 coins: a gold pill with a bulb.
GameButton {
    objectName: "Btn_Podskaz"
    width: 112
    height: 44
    radius: 22
    face: Theme.gold
    shade: Theme.goldShade
    Row {
        anchors.centerIn: parent
        spacing: 8
        Icon { name: "bulb"; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            text: "50"
            width: 38
            height: 36
            font.pixelSize: 22
            font.bold: true
            color: Theme.ink
            wrapMode: Text.NoWrap
        }
    }
}
