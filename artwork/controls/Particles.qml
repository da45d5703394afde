import QtQuick
import ".."

// A burst of particles: `seeds` holds "turn,opacity,frame;" per particle, and
// each plays its own five-frame flight from its frame on as `progress` runs
// from 0 to 1. Three looks: "bits" (firework), "crack" (shards) and "spinner"
// (turning stars). Opacity above 1 draws as 1.
Item {
    id: holder
    property string seeds
    property string look: "bits"
    property var particles: seeds.split(";").filter(s => s.length > 0).map(s => s.split(",").map(Number))
    property color tint: Theme.gold
    property real progress: 0
    property real reach: 170
    readonly property int count: particles.length
    visible: progress > 0 && progress < 1
    Repeater {
        model: holder.particles.length
        Item {
            id: p
            required property int index
            property var seed: holder.particles[index]
            rotation: seed[0] + (holder.look === "spinner" ? holder.progress * 240 : 0)
            opacity: Math.min(1, seed[1])
            property real start: (seed[2] - 1) / 5
            property real travel: start + (1 - start) * holder.progress
            property color colour: p.index % 3 === 0 ? Theme.paper : p.index % 3 === 1 ? holder.tint : Theme.right
            Rectangle {  // a bit of firework
                visible: holder.look === "bits"
                x: 14 + p.travel * holder.reach
                y: -4
                width: 20 - p.travel * 10
                height: 8
                radius: 4
                color: p.colour
                opacity: 1 - p.travel * p.travel
            }
            Rectangle {  // a shard, turning as it flies
                visible: holder.look === "crack"
                x: 8 + p.travel * holder.reach
                y: -7
                width: 14
                height: 14
                rotation: 45 + p.travel * 360
                color: p.index % 2 ? holder.tint : Theme.paper
                opacity: 1 - p.travel
            }
            Icon {  // a small star on a turning arm
                visible: holder.look === "spinner"
                name: "star"
                x: 20 + p.travel * holder.reach
                y: -9
                width: 18 - p.travel * 8
                height: width
                opacity: 1 - p.travel * p.travel
            }
        }
    }
}
