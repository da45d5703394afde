import QtQuick
import ".."
import "../controls"

// Whether the player lets adverts and analytics use personal data.
Card {
    cardHeight: 360
    Icon { name: "shield"; width: 120; height: 120; x: 140; y: 36 }
    Row {
        x: 40
        y: 210
        spacing: 40
        GameButton {
            objectName: "btn_Yes_Relevant_ADS"
            width: 140
            height: 100
            face: Theme.right
            shade: "#2E9E7A"
            Icon { name: "tick"; width: 60; height: 60; anchors.centerIn: parent }
        }
        GameButton {
            objectName: "btn_No_Relevant_ADS"
            width: 140
            height: 100
            face: Theme.paper
            Icon { name: "cross"; width: 54; height: 54; anchors.centerIn: parent }
        }
    }
}
