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
    readonly property int count: particles.length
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
                x: 14 + p.travel * 170
                y: -4
                width: 20 - p.travel * 10
                height: 8
                radius: 4
                color: p.index % 3 === 0 ? Theme.paper : p.index % 3 === 1 ? holder.tint : Theme.right
                opacity: holder.progress < 1 ? 1 - p.travel * p.travel : 0
            }
        }
    }
}
