import QtQuick
import ".."
import "../controls"

// The hub: Play, rewards, the encyclopedia and the rating.
Item {
    width: 480
    height: 800

    Rectangle {  // the player's name: shown, not a button, for a tap on it does nothing
        objectName: "btn_Smena_Imeni"
        x: 20
        y: 36
        width: 220
        height: 52
        radius: 26
        color: Theme.panel
        Icon { name: "passport"; width: 30; height: 30; x: 12; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Name_User"
            x: 50
            width: parent.width - 62
            height: parent.height
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
    Caption {
        objectName: "txt_Name_app"
        x: 20
        y: 100
        width: 440
        height: 74
        font.pixelSize: 56
        font.bold: true
        color: Theme.gold
        wrapMode: Text.NoWrap
    }
    Caption {
        objectName: "txt_AppName2"
        x: 20
        y: 172
        width: 440
        height: 40
        font.pixelSize: 24
        color: Theme.mist
    }
    GameButton {
        objectName: "btn_Play"
        x: 60
        y: 222
        width: 360
        height: 88
        radius: 26
        face: Theme.gold
        shade: Theme.goldShade
        Icon { name: "play"; width: 44; height: 44; x: 28; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_PlayFlag_1"
            x: 80
            width: parent.width - 120
            height: parent.height
            font.pixelSize: 34
            font.bold: true
            color: Theme.ink
        }
    }
    Repeater {
        model: [{ button: "btn_Dostijeniya", label: "txt_Dostijenia", icon: "trophy" },
                { button: "btn_Enciclopedy", label: "txt_Enciclopedia", icon: "book" },
                { button: "btn_Reiting", label: "txt_Reiting", icon: "podium" }]
        GameButton {
            required property var modelData
            required property int index
            objectName: modelData.button
            x: 60
            y: 326 + index * 80
            width: 360
            height: 70
            Icon { name: modelData.icon; width: 40; height: 40; x: 24; anchors.verticalCenter: parent.verticalCenter }
            Caption {
                objectName: modelData.label
                x: 80
                width: parent.width - 120
                height: parent.height
                font.pixelSize: 24
                font.bold: true
                color: Theme.ink
            }
        }
    }
    Row {
        x: (480 - width) / 2
        y: 568
        spacing: 18
        RoundButton { objectName: "btn_Nastroiki"; icon: "gear" }
        RoundButton { objectName: "btn_Podelitsya"; icon: "share" }
        RoundButton { objectName: "btn_Ocen"; icon: "star" }
        RoundButton { objectName: "btn_FaceBook"; icon: "people" }
        RoundButton { objectName: "btn_exit_app"; icon: "exit" }
    }
}
