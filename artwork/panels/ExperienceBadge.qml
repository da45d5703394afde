import QtQuick
import ".."
import "../controls"

// The experience of a right answer, "+7", growing and fading as the options slide out.
Item {
    objectName: "txt_Verno"
    id: badge
    property real sx: 1
    property real sy: 1
    width: 150
    height: 70
    transform: Scale { origin.x: badge.width / 2; origin.y: badge.height / 2; xScale: badge.sx; yScale: badge.sy }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: height / 2
        color: Theme.gold
        opacity: 0.3
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.right
        border.color: Theme.paper
        border.width: 3
    }
    Row {
        anchors.centerIn: parent
        spacing: 6
        Icon { name: "xp"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_i"
            width: 80
            height: 56
            font.pixelSize: 34
            font.bold: true
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignLeft
        }
    }
}
