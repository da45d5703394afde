import QtQuick

// The shipped family that a player's own words need. The game's texts get
// theirs when the game sets them; typed text and names from the rating list
// do not pass there, so they ask here, by the first letter of a script with a
// family of its own: Latin, Greek and Cyrillic letters take the game's Latin
// family even where the language's family comes first, for the system's
// fallback font for them may be far wider; Chinese, Japanese and Korean take
// the language's own family.
QtObject {
    readonly property var scripts: [
        [0x0041, 0x005A, "Noto Sans"], [0x0061, 0x007A, "Noto Sans"],
        [0x00C0, 0x024F, "Noto Sans"], [0x0370, 0x03FF, "Noto Sans"],
        [0x0400, 0x052F, "Noto Sans"],
        [0x0590, 0x05FF, "Noto Sans Hebrew"], [0xFB1D, 0xFB4F, "Noto Sans Hebrew"],
        [0x0600, 0x06FF, "Noto Sans Arabic"], [0x0750, 0x077F, "Noto Sans Arabic"],
        [0x08A0, 0x08FF, "Noto Sans Arabic"], [0xFB50, 0xFDFF, "Noto Sans Arabic"],
        [0xFE70, 0xFEFF, "Noto Sans Arabic"], [0x0780, 0x07BF, "Noto Sans Thaana"],
        [0x0900, 0x097F, "Noto Sans Devanagari"], [0x0980, 0x09FF, "Noto Sans Bengali"],
        [0x0B80, 0x0BFF, "Noto Sans Tamil"], [0x0D80, 0x0DFF, "Noto Sans Sinhala"],
        [0x0E00, 0x0E7F, "Noto Sans Thai"], [0x1780, 0x17FF, "Noto Sans Khmer"],
        [0x3040, 0x30FF, ""], [0x3400, 0x9FFF, ""], [0xAC00, 0xD7AF, ""]]

    // The family of the first letter of such a script; empty: the game's own.
    function familyOf(text) {
        for (let k = 0; k < text.length; ++k) {
            const c = text.charCodeAt(k)
            for (const s of scripts)
                if (c >= s[0] && c <= s[1]) return s[2]
        }
        return ""
    }
    function fontFor(text) { return familyOf(text) || Qt.application.font.family }
}
