import QtQuick
import ".."
import "../controls"

// The reward for coming back: the streak day, and lives, experience and coins.
Card {
    cardHeight: 500
    Particles {  // stars turning out from the day's calendar
        objectName: "spinner_28"
        look: "spinner"
        x: 200
        y: 10
        reach: 150
    }
    Icon {
        name: "calendar"
        width: 110
        height: 110
        x: 145
        y: -46
        Caption {  // on the calendar's sheet, below its rings
            objectName: "txt_Day_Nagrada"
            y: 36
            width: parent.width
            height: 70
            font.pixelSize: 22
            font.bold: true
            color: Theme.ink
            lineHeight: 0.9
        }
    }
    Caption {
        objectName: "txt_ezednevn"
        x: 30
        y: 80
        width: 340
        height: 110
        font.pixelSize: 22
    }
    Row {
        x: 30
        y: 210
        width: 340
        height: 120
        spacing: 10
        Repeater {
            model: [{ icon: "heart", name: "txt_Life_DD1" }, { icon: "xp", name: "txt_EXP_DD2" },
                    { icon: "coin", name: "txt_Money_DD3" }]
            Rectangle {
                required property var modelData
                width: 106
                height: 120
                radius: 18
                color: Theme.panel
                Icon { name: modelData.icon; width: 48; height: 48; x: 29; y: 14 }
                Caption {
                    objectName: modelData.name
                    y: 70
                    width: parent.width
                    height: 40
                    font.pixelSize: 26
                    font.bold: true
                    color: Theme.gold
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
    GameButton {
        objectName: "exit_panel_Every_Nagrada"
        x: 110
        y: 370
        width: 180
        height: 84
        face: Theme.gold
        shade: Theme.goldShade
        Icon { name: "check"; width: 52; height: 52; anchors.centerIn: parent }
    }
}
