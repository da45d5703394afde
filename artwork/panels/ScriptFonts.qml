import QtQuick

// The shipped family that a player's own words need first. The game's texts
// get theirs when the game sets them; typed text and names from the rating
// list do not pass there, so they ask here. Empty for words that need none:
// only scripts whose letters join or combine are shaped.
QtObject {
    readonly property var scripts: [
        [0x0590, 0x05FF, "Noto Sans Hebrew"], [0xFB1D, 0xFB4F, "Noto Sans Hebrew"],
        [0x0600, 0x06FF, "Noto Sans Arabic"], [0x0750, 0x077F, "Noto Sans Arabic"],
        [0x08A0, 0x08FF, "Noto Sans Arabic"], [0xFB50, 0xFDFF, "Noto Sans Arabic"],
        [0xFE70, 0xFEFF, "Noto Sans Arabic"], [0x0780, 0x07BF, "Noto Sans Thaana"],
        [0x0900, 0x097F, "Noto Sans Devanagari"], [0x0980, 0x09FF, "Noto Sans Bengali"],
        [0x0B80, 0x0BFF, "Noto Sans Tamil"], [0x0D80, 0x0DFF, "Noto Sans Sinhala"],
        [0x0E00, 0x0E7F, "Noto Sans Thai"], [0x1780, 0x17FF, "Noto Sans Khmer"]]

    // The family of the first letter that needs shaping.
    function familyOf(text) {
        for (let k = 0; k < text.length; ++k) {
            const c = text.charCodeAt(k)
            for (const s of scripts)
                if (c >= s[0] && c <= s[1]) return s[2]
        }
        return ""
    }
    // That family, or the game's first one.
    function fontFor(text) { return familyOf(text) || Qt.application.font.family }
}
