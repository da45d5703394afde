import QtQuick
import ".."
import "../controls"

// The game's own page: its name, its world and what the player finds in it.
Item {
    width: 480
    height: 800
    RoundButton {
        objectName: "btn_Back"
        x: 20
        y: 24
        icon: "back"
    }
    Caption {
        objectName: "txt_Name_app"
        x: 20
        y: 100
        width: 440
        height: 80
        font.pixelSize: 56
        font.bold: true
        color: Theme.gold
        wrapMode: Text.NoWrap
    }
    Caption {
        objectName: "txt_Name_app2"
        x: 20
        y: 178
        width: 440
        height: 44
        font.pixelSize: 24
        color: Theme.mist
    }
    Icon { name: "globe"; x: 135; y: 238; width: 210; height: 210 }
    // Flags, the encyclopedia and the rating, as tiles of the night panel:
    // a picture of each part of the game, not buttons.
    Row {
        x: 30
        y: 476
        spacing: 12
        Repeater {
            model: [{ icon: "kind_flag", caption: "txt_social_flags" },
                    { icon: "book", caption: "txt_social_encyclopedia" },
                    { icon: "podium", caption: "txt_social_rating" }]
            Rectangle {
                required property var modelData
                width: 132
                height: 132
                radius: 16
                color: Theme.panel
                border.color: Qt.rgba(1, 0.76, 0.27, 0.35)
                border.width: 1.5
                Icon { name: modelData.icon; x: 38; y: 14; width: 56; height: 56 }
                Caption {
                    objectName: modelData.caption
                    x: 6
                    y: 76
                    width: 120
                    height: 50
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.paper
                }
            }
        }
    }
}
