import QtQuick
import ".."
import "../controls"

// An invitation to rate the game in its store.
Card {
    cardHeight: 420
    Row {
        x: 70
        y: 30
        spacing: 8
        Repeater {
            model: 5
            Icon { name: "star"; width: 44; height: 44 }
        }
    }
    Caption {
        objectName: "txt_ocenite_igru"
        x: 30
        y: 100
        width: 340
        height: 130
        font.pixelSize: 24
    }
    GameButton {
        objectName: "btn_potom_panel"
        x: 30
        y: 270
        width: 160
        height: 84
        Caption { objectName: "txt_pozshe"; anchors.fill: parent; anchors.margins: 8; font.pixelSize: 22; font.bold: true; color: Theme.ink }
    }
    GameButton {
        objectName: "btn_Ocen_Panel"
        x: 210
        y: 270
        width: 160
        height: 84
        face: Theme.gold
        shade: Theme.goldShade
        Caption { objectName: "txt_ocenit"; anchors.fill: parent; anchors.margins: 8; font.pixelSize: 22; font.bold: true; color: Theme.ink }
    }
}
