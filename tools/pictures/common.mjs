import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

export const toolDir = path.dirname(fileURLToPath(import.meta.url));
export const assetsDir = path.resolve(toolDir, '../../assets');

// RFC 4180 fields: a sign may one day need quotes.
function parseLine(line) {
  const out = [];
  let field = '', quoted = false;
  for (let i = 0; i < line.length; i++) {
    const ch = line[i];
    if (quoted) {
      if (ch === '"' && line[i + 1] === '"') { field += '"'; i++; }
      else if (ch === '"') quoted = false;
      else field += ch;
    } else if (ch === '"') quoted = true;
    else if (ch === ',') { out.push(field); field = ''; }
    else field += ch;
  }
  out.push(field);
  return out;
}

// The facts table as objects keyed by column name, in game order.
export function countries() {
  const [head, ...rows] = fs.readFileSync(path.join(assetsDir, 'countries.csv'), 'utf8').trim().split('\n').map(parseLine);
  return rows.map((r) => Object.fromEntries(head.map((h, i) => [h, r[i]])));
}

export const countryCodes = () => countries().map((c) => c.code);

// Palette-quantise a PNG in place; pngquant leaves it as it is when it can
// keep neither the quality nor a smaller size (exit 98, 99).
export function squeeze(file) {
  try {
    execFileSync('pngquant', ['--force', '--skip-if-larger', '--quality=80-100', '--strip', '--output', file, file], { stdio: 'ignore' });
  } catch (e) {
    if (e.status !== 98 && e.status !== 99) throw e;
  }
}
