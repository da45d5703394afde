import QtQuick
import ".."
import "../controls"

// The question's countdown.
Item {
    objectName: "Test_time"
    width: 124
    height: 44
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.nightDeep
        opacity: 0.9
    }
    Row {
        anchors.centerIn: parent
        spacing: 6
        Icon { name: "clock"; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter; opacity: 0.8 }
        Caption {
            objectName: "txt_time_test"
            width: 62
            height: 38
            font.pixelSize: 26
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
}
