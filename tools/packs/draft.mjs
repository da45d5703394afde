// Writes a first draft of a language pack: country names and currency names
// from CLDR, everything else copied from the English pack as a placeholder.
// The draft is a starting point for hand editing, never the pack itself.
//
//   node draft.mjs <tag> [out.json]
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const packs = join(here, "..", "..", "localization", "packs");
const INDEX = {
  en: 0, ar: 1, bg: 2, hu: 3, vi: 4, el: 5, da: 6, he: 7, es: 8, it: 9,
  "zh-TW": 10, "zh-CN": 11, ko: 12, de: 13, nl: 14, nb: 15, pl: 16, pt: 17,
  ro: 18, ru: 19, sr: 20, tr: 21, uk: 22, fi: 23, fr: 24, hi: 25, cs: 26,
  sv: 27, ja: 28, bn: 29, ta: 30, ur: 31, fa: 32,
};
// CLDR's locale ids where they differ from the pack tags.
const LOCALE = { "zh-TW": "zh-Hant", "zh-CN": "zh" };

const [tag, out] = process.argv.slice(2);
if (!(tag in INDEX)) {
  console.error("usage: node draft.mjs <tag> [out.json]; tags: " + Object.keys(INDEX).join(" "));
  process.exit(2);
}
const locale = LOCALE[tag] ?? tag;
const cldr = (pkg, file) =>
  JSON.parse(readFileSync(join(here, "node_modules", pkg, "main", locale, file), "utf8")).main[locale];
const territories = cldr("cldr-localenames-full", "territories.json").localeDisplayNames.territories;
const currencies = cldr("cldr-numbers-full", "currencies.json").numbers.currencies;
const english = JSON.parse(readFileSync(join(packs, "en.json"), "utf8"));

const missing = [];
const names = {};
for (const code of Object.keys(english.names)) {
  // Abkhazia and South Ossetia have no CLDR entry (CLDR uses XA for a test
  // locale); they are written by hand.
  const cldrName = code === "XA" || code === "XO" ? undefined : territories[code];
  names[code] = cldrName ?? (missing.push("names." + code), english.names[code]);
}
const money = {};
for (const key of Object.keys(english.currencies)) {
  const c = currencies[key];
  // The singular form; CLDR's plain display name where it has none.
  money[key] = c?.["displayName-count-one"] ?? c?.displayName ?? (missing.push("currencies." + key), english.currencies[key]);
}
const draft = {
  index: INDEX[tag],
  language_name: english.language_name,
  ui: english.ui,
  names,
  capitals: english.capitals,
  governments: english.governments,
  religions: english.religions,
  currencies: money,
  government_variants: {},
  religion_variants: {},
};
const text = JSON.stringify(draft, null, 2) + "\n";
if (out) writeFileSync(out, text);
else process.stdout.write(text);
if (missing.length) console.error("not in CLDR, English kept: " + missing.join(", "));
