import QtQuick
import ".."

// A caption that wraps, then shrinks, but is never cut. Its font size is the
// largest it is drawn at; the game fits it (platform/qt/text_fit.h) without
// Qt's fitting, which makes a font of every size it tries.
Text {
    id: caption
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    minimumPixelSize: Theme.minTextSize
    font.pixelSize: 20
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.paper
    elide: Text.ElideNone
    Component.onCompleted: fonts.fit(caption)
}
