import QtQuick
import ".."
import "../controls"

// The game's own page: its name and its world.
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
        y: 110
        width: 440
        height: 80
        font.pixelSize: 56
        font.bold: true
        color: Theme.gold
        wrapMode: Text.NoWrap
    }
    Icon { name: "globe"; x: 90; y: 220; width: 300; height: 300 }
    Row {
        x: (480 - width) / 2
        y: 560
        spacing: 20
        Icon { name: "people"; width: 64; height: 64 }
        Icon { name: "podium"; width: 64; height: 64 }
        Icon { name: "book"; width: 64; height: 64 }
    }
}
