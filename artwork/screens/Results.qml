import QtQuick
import ".."
import "../controls"
import "parts"

// Screen 7: the round's stars, counts and the end-of-level bonuses. Made once
// and kept between rounds.
Item {
    readonly property bool kept: true
    width: 480
    height: 800

    Caption {
        objectName: "txt_Nadpis"
        x: 20
        y: 18
        width: 440
        height: 44
        font.pixelSize: 32
        font.bold: true
        color: Theme.gold
        maximumLineCount: 1
    }
    Caption {
        objectName: "txt_Nadpis1"
        x: 20
        y: 62
        width: 440
        height: 32
        font.pixelSize: 22
        maximumLineCount: 1
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        height: 44
        spacing: 10
        Caption {
            objectName: "txt_Level_Language"
            width: 110
            height: 44
            font.pixelSize: 20
            color: Theme.mist
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
        }
        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Theme.gold
            Caption {
                objectName: "txt_Uroven_Vibor"
                anchors.fill: parent
                anchors.margins: 4
                font.pixelSize: 22
                font.bold: true
                color: Theme.ink
                wrapMode: Text.NoWrap
            }
        }
    }
    Particles {
        objectName: "firework1_21"
        look: "bits"
        x: 240
        y: 222
    }
    Repeater {  // the round's stars; the middle one stands higher
        model: [{ x: 132, y: 226, size: 92 }, { x: 240, y: 204, size: 118 }, { x: 348, y: 226, size: 92 }]
        Icon {
            required property var modelData
            required property int index
            objectName: "zvezda_1" + (index + 1)
            name: "star"
            width: modelData.size
            height: modelData.size
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            opacity: 0.2
        }
    }
    Row {  // right and wrong answers
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        spacing: 28
        Repeater {
            model: [{ icon: "tick", name: "txt_Verno_otvet", tone: Theme.right },
                    { icon: "cross", name: "txt_Ne_Verno_otvet", tone: Theme.wrong }]
            Rectangle {
                required property var modelData
                width: 150
                height: 60
                radius: 30
                color: Qt.rgba(0.04, 0.12, 0.21, 0.8)
                border.color: modelData.tone
                border.width: 2
                Icon { name: modelData.icon; width: 34; height: 34; x: 16; anchors.verticalCenter: parent.verticalCenter }
                Caption {
                    objectName: modelData.name
                    x: 58
                    width: 80
                    height: parent.height
                    font.pixelSize: 30
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
    Rectangle {  // the bonuses of the round
        x: 24
        y: 368
        width: 432
        height: 188
        radius: 24
        color: Qt.rgba(0.04, 0.12, 0.21, 0.82)
        border.color: Qt.rgba(1, 0.76, 0.27, 0.5)
        border.width: 1.5
        Grid {
            anchors.centerIn: parent
            columns: 3
            rowSpacing: 14
            columnSpacing: 10
            Repeater {
                model: [{ icon: "heart", name: "txt_Life_D" }, { icon: "xp", name: "txt_EXP_D" },
                        { icon: "coin", name: "txt_Money_D" }, { icon: "life_period", name: "txt_TimeLive_D" },
                        { icon: "question_time", name: "txt_TimeRound_D" }]
                Item {
                    required property var modelData
                    width: 130
                    height: 70
                    Icon { name: modelData.icon; width: 40; height: 40; anchors.horizontalCenter: parent.horizontalCenter }
                    Caption {
                        objectName: modelData.name
                        y: 40
                        width: parent.width
                        height: 30
                        font.pixelSize: 24
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
    GameButton {
        objectName: "btn_Firwork_Dostij"
        x: 24
        y: 676
        width: 200
        height: 80
        radius: 26
        face: Theme.panel
        shade: Theme.nightDeep
        Icon { name: "trophy"; width: 38; height: 38; x: 14; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Dostijeniya"
            x: 58
            width: parent.width - 66
            height: parent.height
            font.pixelSize: 20
            font.bold: true
        }
    }
    GameButton {
        objectName: "btn_Firwork_Next"
        x: 244
        y: 676
        width: 212
        height: 80
        radius: 26
        face: Theme.gold
        shade: Theme.goldShade
        Icon { name: "next"; width: 46; height: 46; anchors.centerIn: parent }
    }
}
