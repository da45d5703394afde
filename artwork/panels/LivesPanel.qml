import QtQuick
import ".."
import "../controls"

// Out of lives: a video for ten, or one for 200 coins.
Card {
    cardHeight: 520
    Icon { name: "heart"; width: 120; height: 120; x: 140; y: -40 }
    Caption {
        objectName: "txt_Izrashodovali"
        x: 30
        y: 90
        width: 340
        height: 80
        font.pixelSize: 28
        font.bold: true
    }
    GameButton {
        objectName: "video_Zhizn"
        x: 40
        y: 190
        width: 320
        height: 96
        face: Theme.right
        shade: "#2E9E7A"
        Icon { name: "video"; width: 44; height: 44; x: 16; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Play_Video"
            x: 70
            width: 170
            height: parent.height
            font.pixelSize: 22
            font.bold: true
        }
        Caption { text: "+10"; x: 240; width: 70; height: parent.height; font.pixelSize: 26; font.bold: true; color: Theme.paper }
    }
    Caption {
        objectName: "txt_time_video"
        x: 40
        y: 290
        width: 320
        height: 30
        font.pixelSize: 18
        color: Theme.mist
    }
    GameButton {
        objectName: "btn_VosstanovitZhizni_money"
        x: 40
        y: 326
        width: 320
        height: 96
        face: Theme.gold
        shade: Theme.goldShade
        Caption {
            objectName: "txt_VosstanovitZhizni_money"
            x: 12
            width: 120
            height: parent.height
            font.pixelSize: 22
            font.bold: true
            color: Theme.ink
        }
        Row {
            x: 136
            height: parent.height
            spacing: 6
            Caption { text: "+1"; width: 44; height: parent.height; font.pixelSize: 24; font.bold: true; color: Theme.ink }
            Icon { name: "heart"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
            Caption { text: "200"; width: 56; height: parent.height; font.pixelSize: 24; font.bold: true; color: Theme.ink }
            Icon { name: "coin"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    RoundButton {
        objectName: "Ex"
        x: 170
        y: 440
        width: 60
        height: 60
        icon: "close"
    }
}
