import QtQuick
import ".."
import "../controls"

// What the figures of a mixed round's question are: "Population", "GDP per capita", ...
Item {
    objectName: "Panel_vopros"
    width: 340
    height: 48
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.gold
        border.color: Theme.paper
        border.width: 2
    }
    Caption {
        objectName: "txt_panel_vopros"
        anchors.fill: parent
        anchors.margins: 6
        font.pixelSize: 22
        font.bold: true
        color: Theme.ink
        maximumLineCount: 1
    }
}
