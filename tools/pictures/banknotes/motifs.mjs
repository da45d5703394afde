// Vignettes drawn inside an ellipse without clipping (the SVG subset that Qt
// reads has no clip paths): every shape is kept within the ellipse by
// construction. `e` = { cx, cy, rx, ry }; `c` = { dark, mid, light, pale, accent }.
const f = (n) => n.toFixed(1);
const halfWidth = (e, y) => e.rx * Math.sqrt(Math.max(0, 1 - ((y - e.cy) / e.ry) ** 2));

// Land or water filling the ellipse below a profile line that starts and
// ends on the ellipse at height y0; profile(t) lifts the line, t in 0..1.
function ground(e, y0, profile, fill, steps = 48) {
  const hw = halfWidth(e, y0);
  const xl = e.cx - hw, xr = e.cx + hw;
  let d = `M${f(xl)},${f(y0)}`;
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    const x = xl + (xr - xl) * t;
    d += `L${f(x)},${f(y0 - profile(t) * Math.sin(Math.PI * t) ** 0.5)}`;
  }
  const large = y0 < e.cy ? 1 : 0;
  d += `A${f(e.rx)},${f(e.ry)} 0 ${large} 1 ${f(xl)},${f(y0)}Z`;
  return `<path fill="${fill}" d="${d}"/>`;
}

const wavy = (amp, n, phase = 0) => (t) => amp * Math.sin(2 * Math.PI * n * t + phase);

function sun(e, x, y, r, c) {
  return `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r)}" fill="${c.accent}"/>`;
}

function waves(e, y0, c, rows = 3) {
  let out = '';
  for (let k = 0; k < rows; k++) {
    const y = y0 + 8 + k * 8;
    const hw = halfWidth(e, y) - 6;
    if (hw <= 0) continue;
    let d = '';
    for (let i = 0; i <= 24; i++) {
      const x = e.cx - hw + (2 * hw * i) / 24;
      d += `${i ? 'L' : 'M'}${f(x)},${f(y + 1.6 * Math.sin(i * 1.3 + k))}`;
    }
    out += `<path d="${d}" fill="none" stroke="${c.pale}" stroke-width="1.4"/>`;
  }
  return out;
}

export const MOTIFS = {
  // Head and shoulders; the seed picks the facing and one of four hair styles.
  portrait(e, c, rnd) {
    const dir = rnd() < 0.5 ? -1 : 1, style = Math.floor(rnd() * 4);
    const hx = e.cx + dir * 3, hy = e.cy - 8;
    const body = (t) => { const u = Math.abs(t - 0.5) / 0.36; return u < 1 ? 30 * Math.pow(1 - u * u, 0.35) : 0; };
    const shoulders = ground(e, e.cy + 34, body, c.dark);
    const neck = `<rect x="${f(hx - 6)}" y="${f(hy + 8)}" width="12" height="18" fill="${c.mid}"/>`;
    const hair = [
      `<ellipse cx="${f(hx - dir * 3)}" cy="${f(hy - 6)}" rx="15.5" ry="14" fill="${c.dark}"/>`,
      `<path fill="${c.dark}" d="M${f(hx - 17)},${f(hy + 24)}L${f(hx - 16)},${f(hy - 6)}Q${f(hx)},${f(hy - 30)} ${f(hx + 16)},${f(hy - 6)}L${f(hx + 17)},${f(hy + 24)}Z"/>`,
      `<ellipse cx="${f(hx - dir * 2)}" cy="${f(hy - 7)}" rx="14" ry="12" fill="${c.dark}"/><circle cx="${f(hx - dir * 13)}" cy="${f(hy - 14)}" r="7" fill="${c.dark}"/>`,
      `<rect x="${f(hx - 13)}" y="${f(hy - 30)}" width="26" height="18" rx="3" fill="${c.dark}"/><rect x="${f(hx - 22)}" y="${f(hy - 14)}" width="44" height="4" rx="2" fill="${c.dark}"/>`,
    ][style];
    const head = `<ellipse cx="${f(hx + dir * 1.5)}" cy="${f(hy + 1)}" rx="12" ry="15" fill="${c.mid}"/>`;
    const nose = `<path fill="${c.mid}" d="M${f(hx + dir * 12)},${f(hy - 2)}l${f(dir * 4)},7l${f(-dir * 4)},1.5z"/>`;
    const collar = style % 2 ? `<path fill="${c.pale}" d="M${f(hx - 8)},${f(hy + 24)}L${f(hx)},${f(hy + 34)}L${f(hx + 8)},${f(hy + 24)}Z"/>` : '';
    return `${shoulders}${neck}${collar}${hair}${head}${nose}`;
  },
  // A broad savanna tree: trunk, two boughs and a layered crown.
  tree(e, c, rnd) {
    const x = e.cx + (rnd() - 0.5) * 16, base = e.cy + 26, top = base - 40;
    const trunk = `<path fill="${c.dark}" d="M${f(x - 5)},${f(base)}L${f(x - 3)},${f(top + 6)}L${f(x - 16)},${f(top - 2)}L${f(x - 14)},${f(top - 4)}L${f(x)},${f(top + 2)}L${f(x + 14)},${f(top - 5)}L${f(x + 16)},${f(top - 3)}L${f(x + 3)},${f(top + 6)}L${f(x + 5)},${f(base)}Z"/>`;
    const crown = [[0, -10, 30, 9], [-16, -6, 16, 7], [16, -7, 15, 6], [0, -16, 20, 6]]
      .map(([dx, dy, rx, ry]) => `<ellipse cx="${f(x + dx)}" cy="${f(top + dy)}" rx="${rx}" ry="${ry}" fill="${c.dark}"/>`).join('');
    return `${sun(e, e.cx + 32, e.cy - 22, 8, c)}${ground(e, base, wavy(2, 1), c.mid)}${trunk}${crown}`;
  },
  fish(e, c, rnd) {
    let fishes = '';
    for (const [dx, dy, s] of [[-18, -10, 1], [16, 4, 0.8], [-6, 18, 0.6]]) {
      const x = e.cx + dx, y = e.cy + dy, L = 22 * s, H = 9 * s;
      fishes += `<path fill="${c.dark}" d="M${f(x - L)},${f(y)}Q${f(x)},${f(y - 2 * H)} ${f(x + L)},${f(y)}Q${f(x)},${f(y + 2 * H)} ${f(x - L)},${f(y)}Z"/><path fill="${c.dark}" d="M${f(x + L - 2)},${f(y)}l${f(10 * s)},${f(-7 * s)}l0,${f(14 * s)}Z"/><circle cx="${f(x - L + 7 * s)}" cy="${f(y - 1.5 * s)}" r="${f(1.8 * s)}" fill="${c.pale}"/>`;
    }
    return `${ground(e, e.cy - 26, wavy(3, 2, rnd() * 6), c.light)}${waves(e, e.cy - 30, c, 2)}${fishes}`;
  },
  tower(e, c) {
    const base = e.cy + 26, x = e.cx;
    const tower = `<path fill="${c.dark}" d="M${f(x - 12)},${f(base)}L${f(x - 7)},${f(base - 44)}L${f(x)},${f(base - 58)}L${f(x + 7)},${f(base - 44)}L${f(x + 12)},${f(base)}Z"/>`;
    const wings = `<rect x="${f(x - 34)}" y="${f(base - 18)}" width="22" height="18" fill="${c.dark}"/><rect x="${f(x + 12)}" y="${f(base - 18)}" width="22" height="18" fill="${c.dark}"/>`;
    const windows = `<rect x="${f(x - 3)}" y="${f(base - 36)}" width="6" height="9" fill="${c.pale}"/><rect x="${f(x - 28)}" y="${f(base - 12)}" width="5" height="7" fill="${c.pale}"/><rect x="${f(x + 23)}" y="${f(base - 12)}" width="5" height="7" fill="${c.pale}"/>`;
    return `${sun(e, e.cx - 30, e.cy - 18, 8, c)}${ground(e, base, () => 0, c.mid)}${wings}${tower}${windows}`;
  },
  columns(e, c) {
    const base = e.cy + 22, top = e.cy - 8, w = 0.9 * halfWidth(e, top);
    let cols = '';
    const n = 5;
    for (let i = 0; i < n; i++) {
      const x = e.cx - w + 6 + ((2 * w - 12) * i) / (n - 1);
      cols += `<rect x="${f(x - 3)}" y="${f(top)}" width="6" height="${f(base - top)}" fill="${c.pale}"/>`;
    }
    const roof = `<path fill="${c.dark}" d="M${f(e.cx - w - 2)},${f(top)}L${f(e.cx)},${f(top - 22)}L${f(e.cx + w + 2)},${f(top)}Z"/>`;
    const beam = `<rect x="${f(e.cx - w - 2)}" y="${f(top - 1)}" width="${f(2 * w + 4)}" height="5" fill="${c.dark}"/>`;
    return `${ground(e, base, () => 0, c.dark)}${cols}${beam}${roof}`;
  },
  mountains(e, c, rnd) {
    const p = 0.3 + 0.4 * rnd();
    const peaks = (t) => 46 * Math.max(0, 1 - Math.abs(t - p) / 0.32) + 24 * Math.max(0, 1 - Math.abs(t - p - 0.35) / 0.25);
    const snow = `<path fill="${c.pale}" d="M${f(e.cx - e.rx + 2 * e.rx * p - 8)},${f(e.cy - 2)}l8,-14l8,14z" opacity="0.8"/>`;
    return `${sun(e, e.cx + (p < 0.5 ? 30 : -30), e.cy - 20, 9, c)}${ground(e, e.cy + 12, peaks, c.dark)}${snow}${ground(e, e.cy + 28, wavy(3, 1.5), c.mid)}`;
  },
  bird(e, c, rnd) {
    const x = e.cx + (rnd() - 0.5) * 20, y = e.cy - 6;
    const wing = `<path fill="${c.dark}" d="M${f(x - 34)},${f(y - 10)}Q${f(x - 14)},${f(y - 6)} ${f(x)},${f(y + 6)}Q${f(x + 14)},${f(y - 6)} ${f(x + 34)},${f(y - 10)}Q${f(x + 16)},${f(y + 2)} ${f(x + 2)},${f(y + 14)}L${f(x - 2)},${f(y + 14)}Q${f(x - 16)},${f(y + 2)} ${f(x - 34)},${f(y - 10)}Z"/>`;
    return `${sun(e, e.cx - 26, e.cy - 18, 10, c)}${ground(e, e.cy + 24, wavy(4, 1), c.mid)}${wing}`;
  },
  ship(e, c) {
    const y = e.cy + 14;
    const hull = `<path fill="${c.dark}" d="M${f(e.cx - 30)},${f(y - 6)}L${f(e.cx + 30)},${f(y - 6)}L${f(e.cx + 20)},${f(y + 4)}L${f(e.cx - 22)},${f(y + 4)}Z"/>`;
    const sail = `<path fill="${c.pale}" d="M${f(e.cx - 2)},${f(y - 10)}L${f(e.cx - 2)},${f(y - 46)}L${f(e.cx + 22)},${f(y - 10)}Z"/><path fill="${c.light}" d="M${f(e.cx - 6)},${f(y - 10)}L${f(e.cx - 6)},${f(y - 38)}L${f(e.cx - 24)},${f(y - 10)}Z"/>`;
    return `${sun(e, e.cx + 34, e.cy - 16, 8, c)}${ground(e, y, () => 0, c.mid)}${waves(e, y, c)}${hull}${sail}`;
  },
  palm(e, c, rnd) {
    const x = e.cx + (rnd() < 0.5 ? -14 : 14), base = e.cy + 16;
    const trunk = `<path fill="none" stroke="${c.dark}" stroke-width="4" d="M${f(x)},${f(base)}Q${f(x + 4)},${f(base - 20)} ${f(x + 10)},${f(base - 38)}"/>`;
    let leaves = '';
    for (const a of [-2.6, -2.0, -1.2, -0.5, 0.2]) {
      const lx = x + 10 + 22 * Math.cos(a), ly = base - 38 + 14 * Math.sin(a) + 6;
      leaves += `<path fill="${c.dark}" d="M${f(x + 10)},${f(base - 38)}Q${f((x + 10 + lx) / 2)},${f(Math.min(ly, base - 38) - 8)} ${f(lx)},${f(ly)}Q${f((x + 10 + lx) / 2)},${f(Math.min(ly, base - 38) - 2)} ${f(x + 10)},${f(base - 38)}Z"/>`;
    }
    return `${sun(e, e.cx - 24, e.cy - 14, 11, c)}${ground(e, base + 6, () => 0, c.mid)}${waves(e, base + 6, c, 2)}${ground(e, base, (t) => 10 * Math.exp(-(((t - 0.5) / 0.2) ** 2)) - 6, c.accent)}${trunk}${leaves}`;
  },
  wave(e, c) {
    return `${sun(e, e.cx, e.cy - 12, 14, c)}${ground(e, e.cy, wavy(7, 1.5), c.mid)}${ground(e, e.cy + 16, wavy(6, 2, 1), c.dark)}${waves(e, e.cy + 16, c, 2)}`;
  },
  flower(e, c, rnd) {
    const n = 5 + Math.floor(rnd() * 4);
    let petals = '';
    for (let i = 0; i < n; i++) {
      const a = (360 * i) / n;
      petals += `<ellipse cx="${f(e.cx)}" cy="${f(e.cy - 14)}" rx="7" ry="14" fill="${c.mid}" transform="rotate(${a.toFixed(1)} ${f(e.cx)} ${f(e.cy)})"/>`;
    }
    return `${ground(e, e.cy + 30, () => 0, c.light)}${petals}<circle cx="${f(e.cx)}" cy="${f(e.cy)}" r="8" fill="${c.accent}"/>`;
  },
  star(e, c) {
    let pts = '';
    for (let i = 0; i < 16; i++) {
      const a = -Math.PI / 2 + (i * Math.PI) / 8, r = i % 2 ? 12 : 30;
      pts += `${f(e.cx + r * Math.cos(a))},${f(e.cy - 2 + r * Math.sin(a))} `;
    }
    return `${ground(e, e.cy + 28, wavy(3, 1), c.mid)}<polygon fill="${c.dark}" points="${pts.trim()}"/><circle cx="${f(e.cx)}" cy="${f(e.cy - 2)}" r="8" fill="${c.accent}"/>`;
  },
  bridge(e, c) {
    const y = e.cy + 12, w = halfWidth(e, y) - 4;
    const arch = `<path fill="none" stroke="${c.dark}" stroke-width="4" d="M${f(e.cx - w)},${f(y)}Q${f(e.cx)},${f(y - 48)} ${f(e.cx + w)},${f(y)}"/>`;
    const deck = `<rect x="${f(e.cx - w)}" y="${f(y - 14)}" width="${f(2 * w)}" height="4" fill="${c.dark}"/>`;
    return `${ground(e, y, () => 0, c.mid)}${waves(e, y, c)}${arch}${deck}`;
  },
};
