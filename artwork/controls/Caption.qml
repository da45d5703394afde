import QtQuick
import ".."

// A caption that wraps, then shrinks, but is never cut.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.minTextSize
    font.pixelSize: 20
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.paper
    elide: Text.ElideNone
}
