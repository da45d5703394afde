import QtQuick
import ".."
import "../controls"

// "+10" over a heart, grown and faded by the game.
Item {
    width: 120
    height: 120
    Icon { name: "heart"; anchors.fill: parent }
    Caption {
        objectName: "txt_datchik_zhizni"
        anchors.fill: parent
        anchors.margins: 18
        font.pixelSize: 34
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
