// Draws one banknote per currency in a 360 x 240 viewBox and writes it for
// every country that uses the currency: assets/banknotes/<CODE>.svg.
// Only shapes, paths and linear gradients: the SVG subset that Qt reads.
import fs from 'node:fs';
import path from 'node:path';
import { assetsDir, countries } from '../common.mjs';
import { NOTES } from './notes.mjs';
import { MOTIFS } from './motifs.mjs';
import { textPath, textWidth } from './text.mjs';

const f = (n) => n.toFixed(1);

function rng(seedText) {
  let h = 2166136261;
  for (const ch of seedText) h = Math.imul(h ^ ch.codePointAt(0), 16777619);
  return () => {
    h = (h + 0x6d2b79f5) | 0;
    let t = Math.imul(h ^ (h >>> 15), 1 | h);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const hex = (c) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));
const toHex = (rgb) => `#${rgb.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('')}`;
const mix = (a, b, t) => toHex(hex(a).map((v, i) => v + (hex(b)[i] - v) * t));

export function palette(main) {
  return {
    main, dark: mix(main, '#10182A', 0.45), mid: mix(main, '#FFFFFF', 0.15), light: mix(main, '#FFFFFF', 0.55),
    pale: mix(main, '#FFFFFF', 0.8), paper: mix(main, '#FFF8EE', 0.86), accent: mix('#FFC145', main, 0.25),
  };
}

// Overlaid hypotrochoids, rotated against each other: each currency gets
// its own lobe count, loop depth and number of copies from its seed.
function rosette(cx, cy, radius, rnd, stroke) {
  const n = 10 + Math.floor(rnd() * 14), copies = 2 + Math.floor(rnd() * 4), depth = 0.5 + rnd() * 0.9;
  const r = 1, R = n * r, d = r * depth * 2.2;
  const k = radius / (R - r + d);
  let out = '';
  for (let c = 0; c < copies; c++) {
    const rot = (2 * Math.PI * c) / (n * copies);
    let pts = '';
    for (let i = 0; i <= 12 * n; i++) {
      const t = (2 * Math.PI * i) / (12 * n);
      const x = (R - r) * Math.cos(t) + d * Math.cos((n - 1) * t), y = (R - r) * Math.sin(t) - d * Math.sin((n - 1) * t);
      pts += `${f(cx + k * (x * Math.cos(rot) - y * Math.sin(rot)))},${f(cy + k * (x * Math.sin(rot) + y * Math.cos(rot)))} `;
    }
    out += `<polyline fill="none" stroke="${stroke}" stroke-width="0.6" points="${pts.trim()}"/>`;
  }
  return out;
}

// A ring of interlaced sine loops round the rosette.
function band(cx, cy, r0, rnd, stroke) {
  const n = 18 + Math.floor(rnd() * 18), a = 3 + rnd() * 3;
  let out = '';
  for (const phase of [0, Math.PI]) {
    let pts = '';
    for (let i = 0; i <= 360; i++) {
      const t = (2 * Math.PI * i) / 360, r = r0 + a * Math.sin(n * t + phase);
      pts += `${f(cx + r * Math.cos(t))},${f(cy + r * Math.sin(t))} `;
    }
    out += `<polyline fill="none" stroke="${stroke}" stroke-width="0.6" points="${pts.trim()}"/>`;
  }
  return out;
}

function backgroundLines(x0, y0, w, h, rnd, stroke) {
  const n = 1 + rnd() * 2.5, amp = 2 + rnd() * 3, drift = rnd() * 2;
  let out = '';
  for (let k = 0; k < 14; k++) {
    const y = y0 + (k * h) / 13;
    let d = '';
    for (let i = 0; i <= 40; i++) {
      const x = x0 + (w * i) / 40;
      d += `${i ? 'L' : 'M'}${f(x)},${f(y + amp * Math.sin((2 * Math.PI * n * i) / 40 + k * drift))}`;
    }
    out += `<path d="${d}" fill="none" stroke="${stroke}" stroke-width="0.7"/>`;
  }
  return out;
}

export function noteSvg(key, sign) {
  const [value, main, motif] = NOTES[key];
  const c = palette(main);
  const rnd = rng(key);
  const mirrored = rnd() < 0.4;
  const stripe = ['#E8B54A', '#BFC5CC', '#C98758', '#6FBF8F'][Math.floor(rnd() * 4)];
  const X = 20, Y = 42, Wn = 320, Hn = 156;
  const rosX = mirrored ? 262 : 98, vigX = mirrored ? 122 : 238, stripeX = mirrored ? 190 : 160;
  const cy = Y + Hn / 2;
  const e = { cx: vigX, cy: cy - 6, rx: 56, ry: 44 };
  const digits = String(value);
  const bigSize = Math.min(28, 92 / textWidth(digits, 1));
  const smallSize = Math.min(20, 70 / textWidth(digits, 1));
  const signSize = Math.min(24, 28 / Math.max(0.5, textWidth(sign || ' ', 1)));
  const vignette = MOTIFS[motif](e, c, rnd);
  return `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 360 240" width="360" height="240">
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c.light}"/><stop offset="1" stop-color="${c.paper}"/></linearGradient></defs>
<rect width="360" height="240" fill="#F3EADA"/>
<rect x="${X + 2}" y="${Y + 5}" width="${Wn}" height="${Hn}" rx="6" fill="#10182A" fill-opacity="0.22"/>
<rect x="${X}" y="${Y}" width="${Wn}" height="${Hn}" rx="6" fill="${c.paper}"/>
${backgroundLines(X + 7, Y + 12, Wn - 14, Hn - 24, rnd, c.light)}
<rect x="${X + 7}" y="${Y + 7}" width="${Wn - 14}" height="${Hn - 14}" rx="3" fill="none" stroke="${c.dark}" stroke-width="2"/>
<rect x="${stripeX}" y="${Y}" width="8" height="${Hn}" fill="${stripe}" fill-opacity="0.8"/>
${band(rosX, cy, 44, rnd, c.main)}
${rosette(rosX, cy, 38, rnd, c.dark)}
<circle cx="${rosX}" cy="${cy}" r="19" fill="${c.paper}" stroke="${c.main}" stroke-width="1.2"/>
${sign ? textPath(sign, rosX, cy + signSize * 0.36, signSize, c.dark, 'middle') : ''}
<ellipse cx="${e.cx}" cy="${e.cy}" rx="${e.rx}" ry="${e.ry}" fill="url(#sky)"/>
${vignette}
<ellipse cx="${e.cx}" cy="${e.cy}" rx="${e.rx}" ry="${e.ry}" fill="none" stroke="${c.dark}" stroke-width="2.5"/>
${textPath(digits, mirrored ? X + Wn - 18 : X + 18, Y + 30, smallSize, c.dark, mirrored ? 'end' : 'start')}
${textPath(digits, mirrored ? X + 18 : X + Wn - 18, Y + Hn - 16, bigSize, c.dark, mirrored ? 'start' : 'end')}
</svg>
`;
}

const out = path.join(assetsDir, 'banknotes');
fs.mkdirSync(out, { recursive: true });
const drawn = new Map();
const rows = countries();
for (const { code, currency_key: key, currency_sign: sign } of rows) {
  if (!NOTES[key]) throw new Error(`no note for ${key} (${code})`);
  if (!drawn.has(key)) drawn.set(key, noteSvg(key, sign));
  fs.writeFileSync(path.join(out, `${code}.svg`), drawn.get(key));
}
console.log(`banknotes done: ${drawn.size} designs for ${rows.length} countries`);
