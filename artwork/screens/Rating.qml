import QtQuick
import ".."
import "../controls"

// Screen 10: the top players, the podium and the player's own place. The
// list is one view over the rows; the game moves `container10` a page at a
// time and the view follows it.
Item {
    id: screen
    width: 480
    height: 800
    property string rows: "[]"
    readonly property var model: JSON.parse(rows)

    Item {
        objectName: "container10"
        id: container
        x: 0
        y: 0
        width: 480
        height: 0
        onYChanged: list.follow()
    }
    ListView {
        id: list
        x: 0
        y: 0
        width: 480
        height: 800
        interactive: false
        model: screen.model
        topMargin: 225
        bottomMargin: 100
        cacheBuffer: 240
        function follow() { contentY = -container.y - topMargin }
        onCountChanged: follow()
        reuseItems: true
        delegate: Item {
            required property var modelData
            width: 480
            height: 30
            Rectangle {
                objectName: "Frame_videlenie"
                visible: modelData.me
                x: 20
                y: 1
                width: 440
                height: 28
                radius: 8
                color: Qt.rgba(1, 0.76, 0.27, 0.28)
                border.color: Theme.gold
                border.width: 1.5
            }
            Text {
                objectName: "tPos"
                text: modelData.pos
                textFormat: Text.PlainText
                x: 24
                width: 64
                height: 30
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.minTextSize
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 17
                color: Theme.mist
            }
            Rectangle {  // the flag on a white card
                x: 134
                y: 4
                width: 31
                height: 21
                color: "#FFFFFF"
                Image {
                    anchors.fill: parent
                    source: modelData.flag
                    sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }
            Text {
                objectName: "tName"
                text: modelData.name
                textFormat: Text.PlainText
                x: 178
                width: 200
                height: 30
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.minTextSize
                font.pixelSize: 18
                font.bold: modelData.me
                color: Theme.paper
            }
            Text {
                objectName: "tLevel"
                text: modelData.level
                textFormat: Text.PlainText
                x: 380
                width: 70
                height: 30
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.minTextSize
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 18
                font.bold: true
                color: Theme.gold
            }
        }
    }

    Item {  // the header: own place and the podium; the list runs beneath it
        objectName: "Panel_TOP_1000"
        visible: false
        x: 0
        y: 0
        width: 480
        height: 222
        Rectangle { anchors.fill: parent; color: Theme.night }
        Rectangle { x: 0; y: parent.height - 2; width: 480; height: 2; color: Qt.rgba(1, 0.76, 0.27, 0.5) }
        component Label: Text {
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.minTextSize
            font.pixelSize: 16
            color: Theme.mist
        }
        Label { objectName: "txt_position"; x: 20; y: 8; width: 120; height: 20 }
        Label { objectName: "txt_name_User"; x: 150; y: 8; width: 200; height: 20 }
        Label { objectName: "txt_uroven_User"; x: 360; y: 8; width: 100; height: 20 }
        Rectangle { x: 20; y: 30; width: 440; height: 34; radius: 10; color: Theme.panel }
        Label { objectName: "currentuser"; x: 20; y: 30; width: 120; height: 34; font.pixelSize: 20; font.bold: true; color: Theme.gold }
        Label { objectName: "currentuser1"; x: 150; y: 30; width: 200; height: 34; font.pixelSize: 20; font.bold: true; color: Theme.paper }
        Label { objectName: "currentuser2"; x: 360; y: 30; width: 100; height: 34; font.pixelSize: 20; font.bold: true; color: Theme.gold }
        // The podium: place 1 in the middle, 2 on the left, 3 on the right.
        Repeater {
            model: [{ place: 2, x: 20, h: 44 }, { place: 1, x: 170, h: 64 }, { place: 3, x: 320, h: 30 }]
            Item {
                required property var modelData
                x: modelData.x
                y: 74
                width: 140
                height: 146
                Rectangle {
                    x: 10
                    width: 120
                    y: parent.height - modelData.h
                    height: modelData.h
                    radius: 6
                    color: modelData.place === 1 ? Theme.gold : Theme.sea
                    Text {
                        anchors.centerIn: parent
                        text: modelData.place
                        font.pixelSize: 22
                        font.bold: true
                        color: modelData.place === 1 ? Theme.ink : Theme.paper
                    }
                }
                Label {
                    objectName: "currentuser_" + modelData.place + "_mesto_name"
                    y: 146 - modelData.h - 44
                    width: 140
                    height: 22
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.paper
                    elide: Text.ElideRight
                    fontSizeMode: Text.FixedSize
                }
                Label {
                    objectName: "currentuser_" + modelData.place + "_mesto_Score"
                    y: 146 - modelData.h - 22
                    width: 140
                    height: 20
                    font.pixelSize: 15
                    color: Theme.gold
                }
            }
        }
    }
    component PodiumFlag: Rectangle {  // 135 x 90 at 0.3: a white card with the flag
        property alias source: picture.source
        visible: false
        width: 40
        height: 27
        color: "#FFFFFF"
        border.color: Theme.paperShade
        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 1
            sourceSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
            fillMode: Image.PreserveAspectFit
        }
    }
    PodiumFlag { objectName: "bmp1"; x: 220; y: 80 }
    PodiumFlag { objectName: "bmp2"; x: 70; y: 100 }
    PodiumFlag { objectName: "bmp3"; x: 370; y: 114 }

    Item {
        objectName: "Panel_Perehod_Nazad_Reiting"
        x: 0
        y: 705
        width: 480
        height: 95
        Rectangle { anchors.fill: parent; color: Theme.night }
        Rectangle { width: 480; height: 2; color: Qt.rgba(1, 0.76, 0.27, 0.5) }
        GameButton {
            objectName: "btn_Firwork_Next10"
            x: 140
            y: 14
            width: 200
            height: 66
            face: Theme.gold
            shade: Theme.goldShade
            Icon { name: "back"; anchors.centerIn: parent; width: 40; height: 40 }
        }
    }
}
