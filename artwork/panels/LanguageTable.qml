import QtQuick
import ".."
import "../controls"

// Every language, each under its own name in its own script.
Card {
    cardWidth: 452
    cardHeight: 760
    readonly property var stems: ["English", "Arab", "Bolgar", "Venger", "Vetnam", "Greece", "Denmark",
        "Ivrit", "Espaniya", "Italiano", "China_Tradic", "China_Uprosh", "Korean", "Deutch",
        "Niderlands", "Norvegian", "Polski", "Portugal", "Ruminskiy", "Russian", "Serpsky", "Turky",
        "Ukrainian", "Finskiy", "Franc", "Hindy", "Cheshsky", "Shvedsky", "Japanese", "Bengl",
        "Tamil", "Urdu", "Pers"]
    Icon { name: "globe"; width: 56; height: 56; x: 198; y: 12 }
    Grid {
        x: 14
        y: 80
        columns: 3
        rowSpacing: 8
        columnSpacing: 8
        Repeater {
            model: stems
            GameButton {
                required property string modelData
                objectName: "_Lang_" + modelData
                property string tag
                width: 135
                height: 54
                radius: 14
                Caption {
                    objectName: "label"
                    anchors.fill: parent
                    anchors.margins: 6
                    font.pixelSize: 19
                    font.bold: true
                    font.family: fonts.familyFor(parent.parent.tag)
                    color: Theme.ink
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
