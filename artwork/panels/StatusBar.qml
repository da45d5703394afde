import QtQuick
import ".."
import "../controls"

// Level badge, experience bar, lives with their countdown, coins and a counter.
Item {
    id: bar
    property bool compact: false
    width: 440
    height: 124

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(0.04, 0.12, 0.21, 0.82)
    }
    Item {
        id: badge
        x: 14
        y: 10
        width: 76
        height: 104
        Rectangle {
            width: 64
            height: 64
            radius: 32
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.gold
            Caption {
                objectName: "txt_Uroven_User"
                font.family: Theme.figureFamily
                anchors.fill: parent
                anchors.margins: 6
                font.pixelSize: 30
                font.bold: true
                color: Theme.ink
                wrapMode: Text.NoWrap
            }
        }
        Caption {
            objectName: "txt_Level"
            y: 68
            width: parent.width
            height: 34
            font.pixelSize: 16
            color: Theme.mist
        }
    }
    Caption {
        objectName: "txt_Experience"
        x: 104
        y: 12
        width: 180
        height: 28
        font.pixelSize: 16
        color: Theme.mist
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
    }
    Caption {
        objectName: "txtloading"
        font.family: Theme.figureFamily
        x: 284
        y: 14
        width: 142
        height: 24
        font.pixelSize: 16
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
    }
    Item {
        objectName: "_xp"
        property real fill: 0
        x: 104
        y: 44
        width: 322
        height: 14
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        Rectangle {  // the bar's fill; beyond 1 it runs past the track
            objectName: "barmask"
            height: parent.height
            radius: 7
            width: Math.max(parent.height, parent.width * Math.max(0, parent.fill))
            visible: parent.fill > 0
            color: Theme.right
        }
    }
    Row {
        x: 104
        y: 72
        height: 40
        spacing: 8
        Icon { name: "heart"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Zhizni"
            font.family: Theme.figureFamily
            width: 44
            height: 40
            font.pixelSize: 24
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
        Caption {
            objectName: "txt_time_test"
            font.family: Theme.figureFamily
            width: 56
            height: 40
            font.pixelSize: 15
            color: Theme.mist
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    Row {  // ends well short of the counter, so four-digit sums keep a gap
        x: 262
        y: 72
        height: 40
        spacing: 8
        Icon { name: "coin"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
        Caption {
            objectName: "txt_Money"
            font.family: Theme.figureFamily
            width: 62
            height: 40
            font.pixelSize: 24
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    Caption {
        objectName: "ostatok_voprosov"
        font.family: Theme.figureFamily
        x: 360
        y: 72
        width: 66
        height: 40
        font.pixelSize: 22
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
    }
}
