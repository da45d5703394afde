#!/usr/bin/env node
// Writes a first draft of a language pack from CLDR: country names (territory
// names), currency names (singular display names) and those capitals that CLDR
// knows as time-zone cities. Everything CLDR lacks is left as null for a
// translator to fill in; list forms and plurals still need hand editing.
//
//   node draft.js <tag> [<tag> ...]   writes drafts/<tag>.json
'use strict';
const fs = require('fs');
const path = require('path');

// Game order: code, currency key, time zone whose city is the capital ('' if none).
const COUNTRIES = `
AT EUR Europe/Vienna|AL ALL Europe/Tirane|AD EUR|BY BYN Europe/Minsk|BE EUR Europe/Brussels
BG BGN Europe/Sofia|BA BAM Europe/Sarajevo|VA EUR Europe/Vatican|GB GBP Europe/London
HU HUF Europe/Budapest|DE EUR Europe/Berlin|GR EUR Europe/Athens|DK DKK Europe/Copenhagen
IE EUR Europe/Dublin|IS ISK Atlantic/Reykjavik|ES EUR Europe/Madrid|IT EUR Europe/Rome
LV EUR Europe/Riga|LT EUR Europe/Vilnius|LI CHF Europe/Vaduz|LU EUR Europe/Luxembourg
MK MKD Europe/Skopje|MT EUR|MD MDL Europe/Chisinau|MC EUR Europe/Monaco
NL EUR Europe/Amsterdam|NO NOK Europe/Oslo|PL PLN Europe/Warsaw|PT EUR Europe/Lisbon
RU RUB Europe/Moscow|RO RON Europe/Bucharest|SM EUR Europe/San_Marino|RS RSD Europe/Belgrade
SK EUR Europe/Bratislava|SI EUR Europe/Ljubljana|UA UAH Europe/Kiev|FI EUR Europe/Helsinki
FR EUR Europe/Paris|HR HRK Europe/Zagreb|ME EUR Europe/Podgorica|CZ CZK Europe/Prague
SE SEK Europe/Stockholm|CH CHF|EE EUR Europe/Tallinn
XA RUB|AZ AZN Asia/Baku|AM AMD Asia/Yerevan|AF AFN Asia/Kabul|BD BDT Asia/Dhaka|BH BHD
BN BND|BT BTN Asia/Thimphu|TL USD Asia/Dili|VN VND|PS ILS|GE GEL Asia/Tbilisi
IL ILS Asia/Jerusalem|IN INR|ID IDR Asia/Jakarta|JO JOD Asia/Amman|IQ IQD Asia/Baghdad
IR IRR Asia/Tehran|YE YER|KZ KZT|KH KHR Asia/Phnom_Penh|QA QAR|CY EUR Asia/Nicosia
KG KGS Asia/Bishkek|CN CNY|KP KPW Asia/Pyongyang|KW KWD|LA LAK Asia/Vientiane
LB LBP Asia/Beirut|MY MYR Asia/Kuala_Lumpur|MV MVR|MN MNT Asia/Ulaanbaatar|MM MMK
NP NPR Asia/Katmandu|AE AED|OM OMR Asia/Muscat|PK PKR|KR KRW Asia/Seoul|SA SAR Asia/Riyadh
SG SGD Asia/Singapore|SY SYP Asia/Damascus|TJ TJS Asia/Dushanbe|TH THB Asia/Bangkok
TM TMT Asia/Ashgabat|TR TRY|UZ UZS Asia/Tashkent|PH PHP Asia/Manila|LK LKR|XO RUB
JP JPY Asia/Tokyo
AG XCD|BS BSD America/Nassau|BB BBD|BZ BZD|HT HTG America/Port-au-Prince
GT GTQ America/Guatemala|HN HNL America/Tegucigalpa|GD XCD|DM XCD
DO DOP America/Santo_Domingo|CA CAD|CR CRC|CU CUP America/Havana|MX MXN America/Mexico_City
NI NIO America/Managua|PA USD America/Panama|SV USD|VC XCD|KN XCD|LC XCD|US USD
TT TTD America/Port_of_Spain|JM JMD
AR ARS America/Buenos_Aires|BO BOB|BR BRL|VE VES America/Caracas|GY GYD
CO COP America/Bogota|PY PYG America/Asuncion|PE PEN America/Lima|SR SRD America/Paramaribo
UY UYU America/Montevideo|CL CLP America/Santiago|EC USD
AU AUD|VU VUV|KI AUD|MH USD Pacific/Majuro|NR AUD|NZ NZD|PW USD|PG PGK Pacific/Port_Moresby
WS WST Pacific/Apia|SB SBD|TO TOP|TV AUD Pacific/Funafuti|FM USD|FJ FJD
DZ DZD Africa/Algiers|AO AOA Africa/Luanda|BJ XAF Africa/Porto-Novo|BW BWP Africa/Gaborone
BF XAF Africa/Ouagadougou|BI BIF|GA XAF Africa/Libreville|GM GMD Africa/Banjul
GH GHS Africa/Accra|GN GNF Africa/Conakry|GW XAF Africa/Bissau|DJ DJF Africa/Djibouti
CD CDF Africa/Kinshasa|EG EGP Africa/Cairo|ZM ZMW Africa/Lusaka|ZW ZWG Africa/Harare|CV CVE
CM XAF|KE KES Africa/Nairobi|KM KMF|CI XAF|LS LSL Africa/Maseru|LR LRD Africa/Monrovia
LY LYD Africa/Tripoli|MU MUR|MR MRU Africa/Nouakchott|MG MGA Indian/Antananarivo|MW MWK
ML XAF Africa/Bamako|MA MAD|MZ MZN Africa/Maputo|NA NAD Africa/Windhoek|NE XAF Africa/Niamey
NG NGN|CG XAF Africa/Brazzaville|RW RWF Africa/Kigali|ST STN Africa/Sao_Tome
SZ SZL Africa/Mbabane|SC SCR|SN XAF Africa/Dakar|SO SOS Africa/Mogadishu
SD SDG Africa/Khartoum|SL SLE Africa/Freetown|TZ TZS|TG XAF Africa/Lome|TN TND Africa/Tunis
UG UGX Africa/Kampala|CF XAF Africa/Bangui|TD XAF Africa/Ndjamena|GQ XAF Africa/Malabo
ER ERN Africa/Asmera|ET ETB Africa/Addis_Ababa|ZA ZAR|SS SSP Africa/Juba`
  .split(/[|\n]/).map(s => s.trim()).filter(Boolean).map(s => {
    const [code, currency, zone = ''] = s.split(/\s+/);
    return { code, currency, zone };
  });

// Pack tag -> CLDR locale.
const LOCALE = { 'zh-CN': 'zh', 'zh-TW': 'zh-Hant' };

function load(pkg, loc, file) {
  const p = path.join(__dirname, 'node_modules', pkg, 'main', loc, file);
  return JSON.parse(fs.readFileSync(p, 'utf8')).main[loc];
}

function draft(tag) {
  const loc = LOCALE[tag] || tag;
  const terr = load('cldr-localenames-full', loc, 'territories.json').localeDisplayNames.territories;
  const cur = load('cldr-numbers-full', loc, 'currencies.json').numbers.currencies;
  const zones = load('cldr-dates-full', loc, 'timeZoneNames.json').dates.timeZoneNames.zone;
  const city = zone => {
    if (!zone) return null;
    let z = zones;
    for (const part of zone.split('/')) z = z && z[part];
    return (z && z.exemplarCity) || null;
  };
  const pack = { names: {}, capitals: {}, currencies: {} };
  for (const { code, currency, zone } of COUNTRIES) {
    pack.names[code] = terr[code] || null;
    pack.capitals[code] = city(zone);
    if (!(currency in pack.currencies)) {
      const c = cur[currency] || {};
      pack.currencies[currency] = c['displayName-count-one'] || c.displayName || null;
    }
  }
  return pack;
}

if (require.main === module) {
  const out = path.join(__dirname, 'drafts');
  fs.mkdirSync(out, { recursive: true });
  for (const tag of process.argv.slice(2)) {
    const pack = draft(tag);
    fs.writeFileSync(path.join(out, tag + '.json'), JSON.stringify(pack, null, 1) + '\n');
    const gaps = ['names', 'capitals', 'currencies']
      .map(k => k + ': ' + Object.keys(pack[k]).filter(c => pack[k][c] === null).join(' '));
    console.log(tag + '\n  ' + gaps.join('\n  '));
  }
}

module.exports = { COUNTRIES, draft };
