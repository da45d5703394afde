import QtQuick
import "../.."

// A burst of particles: `seeds` holds "turn,opacity,frame;" per particle,
// and each particle plays its own five-frame flight from its frame on, as
// `progress` runs from 0 to 1.
Item {
    id: holder
    property string seeds
    property var particles: seeds.split(";").filter(s => s.length > 0).map(s => s.split(",").map(Number))
    property color tint: Theme.gold
    property real progress: 0
    Repeater {
        model: holder.particles.length
        Item {
            id: p
            required property int index
            property var seed: holder.particles[index]
            rotation: seed[0]
            opacity: Math.min(1, seed[1])
            property real start: (seed[2] - 1) / 5
            property real travel: start + (1 - start) * holder.progress
            Rectangle {
                x: 10 + p.travel * 150
                y: -3
                width: 14 - p.travel * 8
                height: 6
                radius: 3
                color: p.index % 3 === 0 ? Theme.paper : p.index % 3 === 1 ? holder.tint : Theme.right
                opacity: holder.progress < 1 ? 1 - p.travel : 0
            }
        }
    }
}
