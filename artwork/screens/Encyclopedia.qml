import QtQuick
import ".."
import "../controls"

// One country at a time on a three-page card: flag and header, a picture
// area (map, landmark, banknote), the search field and the way back.
Item {
    id: screen
    width: 480
    height: 800

    MouseArea {  // a tap beside the search field leaves it, so the arrow keys page again
        anchors.fill: parent
        onPressed: function (mouse) {
            screen.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Caption {
        objectName: "txt_Vvedite_Nazvanie"
        x: 24
        y: 28
        width: 432
        height: 44
        font.pixelSize: 17
        color: Theme.mist
    }
    Rectangle {  // the search field
        x: 24
        y: 78
        width: 432
        height: 56
        radius: 28
        color: Theme.paper
        border.color: field.activeFocus ? Theme.gold : Theme.paperShade
        border.width: 3
        Icon { name: "search"; x: 16; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
        TextInput {
            id: field
            objectName: "txt_Vvod_NameCountry"
            signal edited()  // the player's own changes only
            x: 56
            width: parent.width - 76
            height: parent.height
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 22
            color: Theme.ink
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            clip: true
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: edited()
        }
    }

    PictureSlot {  // the flag, on every page
        objectName: "container"
        visible: false
        width: 124
        height: 84
        x: 77 - width / 2
        y: 236 - height / 2
    }
    Caption {
        objectName: "txt_nameCountry"
        x: 152
        y: 186
        width: 308
        height: 56
        font.pixelSize: 26
        font.bold: true
        color: Theme.paper
        horizontalAlignment: Text.AlignLeft
    }
    Row {
        x: 152
        y: 244
        spacing: 6
        Icon { name: "government"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Stolica_Enc"
            width: 282
            height: 26
            font.pixelSize: 18
            color: Theme.gold
            horizontalAlignment: Text.AlignLeft
        }
    }
    Row {
        x: 152
        y: 270
        spacing: 6
        Icon { name: "people"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Nasel_Enc"
            width: 282
            height: 26
            font.pixelSize: 18
            font.bold: true
            color: Theme.paper
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }

    // The picture area: whichever container was shown last lies on top.
    Repeater {
        model: ["container2", "container3", "container4"]
        PictureSlot {
            required property string modelData
            objectName: modelData
            visible: false
            width: 348
            height: 232
            x: 240 - width / 2
            y: 415 - height / 2
        }
    }
    Icon {  // the finger that hints at swiping
        objectName: "Ukazat_palec"
        name: "finger"
        visible: false
        width: 56
        height: 56
        x: 240 - width / 2
        y: 327 - height / 2
    }
    Row {  // which of the three pages is in view
        id: dots
        objectName: "page_dots"
        property int page: 1
        x: 240 - width / 2
        y: 533
        spacing: 10
        Repeater {
            model: 3
            Rectangle {
                required property int index
                width: 9
                height: 9
                radius: 4.5
                color: dots.page === index + 1 ? Theme.gold : Theme.mist
                opacity: dots.page === index + 1 ? 1 : 0.45
            }
        }
    }
    RoundButton {
        objectName: "btn_Left_Items"
        x: 4
        y: 391
        width: 48
        height: 48
        icon: "back"
    }
    RoundButton {
        objectName: "btn_Righth_Items"
        x: 428
        y: 391
        width: 48
        height: 48
        icon: "next"
    }

    GameButton {
        objectName: "btn_Firwork_Next"
        x: 130
        y: 722
        width: 220
        height: 66
        face: Theme.panel
        shade: Theme.nightDeep
        Icon { name: "back"; x: 16; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Start"
            x: 56
            width: parent.width - 72
            height: parent.height
            font.pixelSize: 24
            font.bold: true
        }
    }
}
