import QtQuick
import ".."
import "../controls"

// What shows while the game starts.
Item {
    width: 480
    height: 800
    Icon { name: "globe"; width: 160; height: 160; x: 160; y: 300 }
}
