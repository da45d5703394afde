import QtQuick
import ".."
import "../controls"

// The country card's facts: a strip of three pages that slides under the
// pictures. Page 1 (with the map): state and economy; page 2 (with the
// landmark): people and religion; page 3 (with the banknote): the currency.
// The strip's first 430 units lie off the stage, so that its centre stands
// at 505 while page 1 is in view.
Item {
    id: strip
    objectName: "panel_Encicl_Dannie"
    width: 1870
    height: 170

    component Fact: Item {  // a caption over its value, and the value's unit
        property alias caption: cap.objectName
        property alias value: val.objectName
        property alias unit: unitText.objectName
        property string icon
        property real valueSize: 22
        height: 78
        Icon { id: pic; name: parent.icon; visible: !!parent.icon; x: 0; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            id: cap
            x: pic.visible ? 42 : 0
            width: parent.width - x
            height: 40
            font.pixelSize: 15
            color: Theme.mist
            horizontalAlignment: Text.AlignLeft
        }
        Caption {
            id: val
            x: cap.x
            y: 40
            width: cap.width - (unitText.objectName ? 44 : 0)
            height: 38
            font.pixelSize: parent.valueSize
            font.bold: true
            horizontalAlignment: Text.AlignLeft
        }
        Caption {
            id: unitText
            visible: !!objectName
            x: val.x + Math.min(val.paintedWidth, val.width) + 6
            y: val.y + 4
            width: 40
            height: val.height - 4
            font.pixelSize: 17
            color: Theme.mist
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    component Page: Rectangle {
        // Only the page in view is drawn; the others wait off the stage.
        visible: strip.x + x + width > 0 && strip.x + x < 480
        y: 2
        width: 440
        height: 166
        radius: 22
        color: Qt.rgba(0.04, 0.12, 0.21, 0.82)
        border.color: Qt.rgba(1, 0.76, 0.27, 0.55)
        border.width: 2
    }

    Page {  // page 1: with the map
        x: 450
        Fact { x: 18; y: 4; width: 404; icon: "government"; caption: "txt_Forma_Prav"; value: "txt_forma_prav_X" }
        Fact { x: 18; y: 84; width: 404; icon: "coin"; caption: "tzt_vvp"; value: "txt_vvp_X" }
    }
    Page {  // page 2: with the landmark
        x: 930
        Fact { x: 18; y: 4; width: 300; icon: "religion"; caption: "txt_religiya"; value: "txt_religiya_X" }
        Caption {
            objectName: "txt_religiya_perc"
            x: 320; y: 36; width: 104; height: 44
            font.pixelSize: 22; font.bold: true; color: Theme.gold
            horizontalAlignment: Text.AlignRight; wrapMode: Text.NoWrap
        }
        Fact { x: 18; y: 84; width: 196; caption: "txt_prod_jizni"; value: "txt_prod_jizni_X"; unit: "txt_let" }
        Fact { x: 226; y: 84; width: 196; caption: "txt_sred_vozr"; value: "txt_sred_vozr_X"; unit: "txt_let1" }
    }
    Page {  // page 3: with the banknote
        x: 1410
        Fact { x: 18; y: 4; width: 404; icon: "kind_currency"; caption: "txt_curren"; value: "txt_curren_X" }
        Fact { x: 18; y: 84; width: 130; caption: "txt_obozn_cur"; value: "txt_obozn_cur_X" }
        Fact { x: 156; y: 84; width: 130; caption: "txt_bukva_cur"; value: "txt_bukva_cur_X" }
        Fact { x: 294; y: 84; width: 130; caption: "txt_zifra_cur"; value: "txt_zifra_cur_X" }
    }
}
