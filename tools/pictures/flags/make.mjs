// Rasterises every flag at its true proportions into a 304 x 203 px box
// (135 x 90 stage units at 2.25x) and frames it with a thin edge, so that
// white and dark flags stand out on any ground.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { OWN_FLAGS, COLOUR_FIXES } from './own.mjs';
import { countryCodes, toolDir, assetsDir, squeeze } from '../common.mjs';

const BOX_W = 304, BOX_H = 203;
const EDGE = 'rgba(92,111,130,0.9)';
// Flags whose outline is not a rectangle carry no frame.
const NO_EDGE = new Set(['NP']);

const build = path.join(toolDir, 'build/flags');
const out = path.join(assetsDir, 'flags');
fs.mkdirSync(build, { recursive: true });
fs.mkdirSync(out, { recursive: true });

function sourceSvg(code) {
  const read = (p) => fs.readFileSync(path.join(toolDir, 'node_modules', p), 'utf8');
  if (OWN_FLAGS[code]) return OWN_FLAGS[code](read);
  let svg = read(`svg-country-flags/svg/${code.toLowerCase()}.svg`);
  for (const [from, to] of COLOUR_FIXES[code] ?? []) svg = svg.replaceAll(from, to);
  return svg;
}

function aspect(svg) {
  const m = svg.match(/<svg[^>]*viewBox="([^"]+)"/);
  const [, , w, h] = m[1].trim().split(/[\s,]+/).map(Number);
  return w / h;
}

export function fit(ratio) {
  return ratio >= BOX_W / BOX_H
    ? { w: BOX_W, h: Math.round(BOX_W / ratio) }
    : { w: Math.round(BOX_H * ratio), h: BOX_H };
}

for (const code of countryCodes()) {
  const svg = sourceSvg(code);
  const { w, h } = fit(aspect(svg));
  const src = path.join(build, `${code}.svg`);
  const raw = path.join(build, `${code}.png`);
  fs.writeFileSync(src, svg);
  execFileSync('rsvg-convert', ['-w', w, '-h', h, '-o', raw, src].map(String));
  const dst = path.join(out, `${code}.png`);
  const args = [raw];
  if (!NO_EDGE.has(code)) args.push('-fill', 'none', '-stroke', EDGE, '-strokewidth', '2', '-draw', `rectangle 1,1 ${w - 2},${h - 2}`);
  execFileSync('convert', [...args, `PNG32:${dst}`]);
  squeeze(dst);
}
console.log('flags done');
