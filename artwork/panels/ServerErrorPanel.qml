import QtQuick
import ".."
import "../controls"

// A service could not be reached: try again, or shut the panel.
Card {
    cardHeight: 380
    Item {
        x: 150
        y: 26
        width: 100
        height: 100
        Icon { name: "globe"; anchors.fill: parent; opacity: 0.6 }
        Icon { name: "cross"; width: 50; height: 50; x: 56; y: 56 }
    }
    Caption {
        objectName: "txt_Oshibka_Podklucheniya"
        x: 30
        y: 140
        width: 340
        height: 90
        font.pixelSize: 24
    }
    GameButton {
        objectName: "btn_zakrit_Okno"
        x: 30
        y: 262
        width: 160
        height: 84
        Caption { objectName: "txt_btn_close_close"; anchors.fill: parent; anchors.margins: 8; font.pixelSize: 22; font.bold: true; color: Theme.ink }
    }
    GameButton {
        objectName: "btn_Povtor_Server"
        x: 210
        y: 262
        width: 160
        height: 84
        face: Theme.gold
        shade: Theme.goldShade
        Caption { objectName: "txt_btn_povtor"; anchors.fill: parent; anchors.margins: 8; font.pixelSize: 22; font.bold: true; color: Theme.ink }
    }
}
