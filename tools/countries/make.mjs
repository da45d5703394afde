// Makes assets/countries.csv: the language-independent facts of the 197
// countries, in game order, from sources/facts.csv plus currency signs
// taken from CLDR. Run: npm ci && node make.mjs
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(here, '../../assets/countries.csv');
const cldr = (p) => JSON.parse(fs.readFileSync(path.join(here, 'node_modules', p), 'utf8'));

export function parseCsv(text) {
  const rows = [];
  let row = [], field = '', quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; i++; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(field); field = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') i++;
      row.push(field); rows.push(row); row = []; field = '';
    } else field += c;
  }
  if (field !== '' || row.length) { row.push(field); rows.push(row); }
  return rows;
}

const csvField = (v) => (/[",\r\n]/.test(v) ? `"${v.replace(/"/g, '""')}"` : v);

const GOVERNMENT = {
  'Presidential republic': 'presidential',
  'Parliamentary republic': 'parliamentary',
  'Constitutional monarchy': 'constitutional_monarchy',
  'Absolute monarchy': 'absolute_monarchy',
  'Socialist republic': 'socialist',
};
const RELIGIONS = ['christianity', 'islam', 'buddhism', 'hinduism', 'judaism', 'atheism'];

// Where CLDR has no short sign, or one that does not fit four characters,
// or one that the country's banks do not use.
const SIGN_OVERRIDES = {
  CHF: 'Fr.',   // CLDR gives only the letter code
  RSD: 'дин.',  // the dinar's Cyrillic abbreviation
  TMT: 'm',     // the manat's Latin sign, as printed on its notes
  KGS: 'сом',   // the new som sign U+20C0 is missing from most fonts
  JPY: '¥',     // the half-width sign, as used abroad and in CN
  CVE: 'Esc',   // CLDR's placeholder is a zero-width space
  ZWG: 'ZiG',   // the gold-backed note's own abbreviation
  XOF: 'FCFA',  // "F CFA" would be five characters; both francs write FCFA
  XAF: 'FCFA',
};
// A shared currency takes its sign from the country that issues it.
const HOME = { USD: 'US', AUD: 'AU', RUB: 'RU', ILS: 'IL', EUR: 'DE' };

const territoryInfo = cldr('cldr-core/supplemental/territoryInfo.json').supplemental.territoryInfo;
const numbersDir = path.join(here, 'node_modules/cldr-numbers-full/main');

function currencyEntry(locale, code) {
  const file = path.join(numbersDir, locale, 'currencies.json');
  if (!fs.existsSync(file)) return null;
  return JSON.parse(fs.readFileSync(file, 'utf8')).main[locale].numbers.currencies[code] ?? null;
}

function usable(sign, code) {
  if (!sign) return null;
  const s = sign.replace(/[\u200b-\u200f\u2066-\u2069]/g, '').trim();
  return s && s !== code && [...s].length <= 4 ? s : null;
}

function signFor(country, code) {
  if (SIGN_OVERRIDES[code] !== undefined) return SIGN_OVERRIDES[code];
  const cc = HOME[code] ?? country;
  const langs = Object.entries(territoryInfo[cc]?.languagePopulation ?? {})
    .sort((a, b) => Number(b[1]._populationPercent) - Number(a[1]._populationPercent))
    .map(([l]) => l.replace(/_/g, '-'));
  const locales = [];
  for (const l of langs) locales.push(`${l}-${cc}`, l);
  locales.push('en');
  for (const loc of locales) {
    const e = currencyEntry(loc, code);
    const s = e && (usable(e.symbol, code) ?? usable(e['symbol-alt-narrow'], code));
    if (s) return s;
  }
  throw new Error(`no currency sign for ${country} ${code}`);
}

const oneDecimal = (v) => Number(v).toFixed(1);
const twoDecimals = (v) => Number(v).toFixed(2);
const whole = (v) => {
  if (!/^\d+$/.test(v)) throw new Error(`not a whole number: ${v}`);
  return String(Number(v));
};

export function makeRows(facts) {
  const [head, ...body] = facts;
  const col = Object.fromEntries(head.map((h, i) => [h, i]));
  return body.map((r) => {
    const f = (name) => r[col[name]];
    const government = GOVERNMENT[f('government')];
    const religion = f('religion').toLowerCase();
    if (!government) throw new Error(`${f('code')}: unknown government ${f('government')}`);
    if (!RELIGIONS.includes(religion)) throw new Error(`${f('code')}: unknown religion ${f('religion')}`);
    const code = f('currency_code');
    return [
      f('continent'), f('index'), f('code'),
      whole(f('population')), whole(f('gdp_per_capita_usd')),
      oneDecimal(f('life_expectancy')), oneDecimal(f('median_age')),
      twoDecimals(f('religion_percent')),
      government, religion,
      code, String(Number(f('currency_numeric'))), signFor(f('code'), code),
      code === 'XOF' ? 'XAF' : code,
    ];
  });
}

const HEADER = ['continent', 'index', 'code', 'population', 'gdp_per_capita', 'life_expectancy',
  'median_age', 'religion_percent', 'government', 'religion', 'currency_code',
  'currency_numeric', 'currency_sign', 'currency_key'];

const facts = parseCsv(fs.readFileSync(path.join(here, 'sources/facts.csv'), 'utf8'));
const rows = makeRows(facts);
fs.writeFileSync(out, [HEADER, ...rows].map((r) => r.map(csvField).join(',')).join('\n') + '\n');
console.log(`wrote ${rows.length} countries to ${path.relative(process.cwd(), out)}`);
