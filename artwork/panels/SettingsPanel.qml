import QtQuick
import ".."
import "../controls"

// Music, sounds and the reminder switches; passport, consent and privacy.
Card {
    cardHeight: 600
    Caption {
        objectName: "txt_naastroiki"
        x: 30
        y: 18
        width: 340
        height: 50
        font.pixelSize: 30
        font.bold: true
        color: Theme.gold
    }
    GameButton {
        objectName: "btn_Pasport"
        x: 40
        y: 80
        width: 320
        height: 70
        Icon { name: "passport"; width: 40; height: 40; x: 16; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_btn_passp_passport"
            x: 66
            width: parent.width - 80
            height: parent.height
            font.pixelSize: 22
            font.bold: true
            color: Theme.ink
        }
    }
    Repeater {
        model: [{ icon: "music", button: "btn_music_vkl", cross: "krest_music", label: "txt_Music" },
                { icon: "sound", button: "btn_sound_vkl", cross: "krest_sound", label: "txt_Sound" },
                { icon: "bell", button: "btn_notification", cross: "krest_NOTEFICATION", label: "txt_notification" }]
        Item {
            required property var modelData
            required property int index
            x: 40
            y: 166 + index * 78
            width: 320
            height: 76
            RoundButton {
                objectName: modelData.button
                width: 72
                height: 72
                icon: modelData.icon
                face: Theme.sea
                Icon {
                    objectName: modelData.cross
                    name: "cross"
                    anchors.fill: parent
                    anchors.margins: 6
                }
            }
            Caption {
                objectName: modelData.label
                x: 90
                width: 230
                height: parent.height
                font.pixelSize: 22
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Item {
        x: 40
        y: 400
        width: 320
        height: 76
        RoundButton { objectName: "btn_Privacy_Policy"; icon: "document"; width: 72; height: 72 }
        Caption {
            objectName: "txt_Privacy_Policy"
            x: 90
            width: 230
            height: parent.height
            font.pixelSize: 22
            horizontalAlignment: Text.AlignLeft
        }
    }
    // The same shield heads the consent panel that this opens.
    RoundButton { objectName: "btn_Nastroi_GDPR"; icon: "shield"; x: 40; y: 500; width: 72; height: 72 }
    GameButton {
        objectName: "btn_Save_Nastroiki"
        x: 250
        y: 494
        width: 110
        height: 84
        face: Theme.gold
        shade: Theme.goldShade
        Icon { name: "check"; width: 48; height: 48; anchors.centerIn: parent }
    }
}
