#!/usr/bin/env python3
"""Check the language packs in localization/packs against the rules play relies on.

    python3 tools/packs/check.py            # every pack in localization/packs
    python3 tools/packs/check.py de.json    # only the files given
    python3 tools/packs/check.py -v ...     # also print notes

Exit status 1 when any pack breaks a rule. Notes (-v) are things a reader
should look at but that can be right: leading or trailing blanks, UI texts
left equal to the English ones.
"""
import csv
import json
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
PACK_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "localization", "packs"))

# The vocabulary every pack words; the country table says which term each country has.
GOVERNMENTS = ["presidential", "parliamentary", "constitutional_monarchy",
               "absolute_monarchy", "socialist"]
RELIGIONS = ["christianity", "islam", "buddhism", "hinduism", "judaism", "atheism"]
COUNTRY_FILE = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "countries.csv"))
CONTINENT_SIZES = {"Europe": 44, "Asia": 50, "NorthAmerica": 23, "SoufAmerica": 12,
                   "Australiya": 14, "Africa": 54}
# Currencies that several countries share, and how many share each.
GROUPS = {"EUR": 24, "XAF": 14, "USD": 8, "XCD": 6, "AUD": 4, "RUB": 3, "CHF": 2, "ILS": 2}

# tag: (index, language name, script the letters are written in)
PACKS = {
    "en": (0, "English", "LATIN"), "ar": (1, "العربية", "ARABIC"),
    "bg": (2, "Български", "CYRILLIC"), "hu": (3, "Magyar", "LATIN"),
    "vi": (4, "Tiếng Việt", "LATIN"), "el": (5, "Ελληνικά", "GREEK"),
    "da": (6, "Dansk", "LATIN"), "he": (7, "עברית", "HEBREW"),
    "es": (8, "Español", "LATIN"), "it": (9, "Italiano", "LATIN"),
    "zh-TW": (10, "繁體中文", "HAN"), "zh-CN": (11, "简体中文", "HAN"),
    "ko": (12, "한국어", "HANGUL"), "de": (13, "Deutsch", "LATIN"),
    "nl": (14, "Nederlands", "LATIN"), "nb": (15, "Norsk bokmål", "LATIN"),
    "pl": (16, "Polski", "LATIN"), "pt": (17, "Português", "LATIN"),
    "ro": (18, "Română", "LATIN"), "ru": (19, "Русский", "CYRILLIC"),
    "sr": (20, "Српски", "CYRILLIC"), "tr": (21, "Türkçe", "LATIN"),
    "uk": (22, "Українська", "CYRILLIC"), "fi": (23, "Suomi", "LATIN"),
    "fr": (24, "Français", "LATIN"), "hi": (25, "हिन्दी", "DEVANAGARI"),
    "cs": (26, "Čeština", "LATIN"), "sv": (27, "Svenska", "LATIN"),
    "ja": (28, "日本語", "JAPANESE"), "bn": (29, "বাংলা", "BENGALI"),
    "ta": (30, "தமிழ்", "TAMIL"), "ur": (31, "اردو", "ARABIC"),
    "fa": (32, "فارسی", "ARABIC"), "xu": (33, "English", "LATIN"),
}
# Prefixes of Unicode character names that count as each script's letters.
SCRIPT_PREFIXES = {
    "LATIN": ("LATIN",), "ARABIC": ("ARABIC",), "CYRILLIC": ("CYRILLIC",),
    "GREEK": ("GREEK",), "HEBREW": ("HEBREW",), "HAN": ("CJK",),
    "HANGUL": ("HANGUL",), "JAPANESE": ("CJK", "HIRAGANA", "KATAKANA"),
    "DEVANAGARI": ("DEVANAGARI",), "BENGALI": ("BENGALI",), "TAMIL": ("TAMIL",),
}
# Every pack names these cities as the capitals; Latin-script packs spell them so.
LATIN_CAPITALS = {"ME": "Podgorica", "BI": "Gitega", "KZ": "Astana"}
# Entries of the English pack (and the fallback) that are stored exactly so.
ENGLISH_FIXED = {
    ("names", "GB"): "Great Britain", ("names", "IQ"): "Iraq ",
    ("capitals", "KN"): " Basseterre", ("ui", 24): "Estimate", ("ui", 55): "Replay",
    ("ui", 56): "Shut", ("ui", 0): "Ruravadid", ("ui", 27): "Around the world",
    ("ui", 53): "Enter the name of the country or capital of \u0441ountry",
    ("governments", "socialist"): "Socialist Republic",
    ("governments", "presidential"): "Presidential republic",
    ("governments", "parliamentary"): "Parliamentary republic",
    ("governments", "constitutional_monarchy"): "Constitutional monarchy",
    ("governments", "absolute_monarchy"): "Absolute monarchy",
    ("religions", "christianity"): "Christianity", ("religions", "islam"): "Islam",
    ("religions", "buddhism"): "Buddhism", ("religions", "hinduism"): "Hinduism",
    ("religions", "judaism"): "Judaism", ("religions", "atheism"): "Atheism",
}
# The English search prompt is stored with a Cyrillic letter in its last word.
SCRIPT_EXCEPTIONS = {"en": {"ui[53]"}, "xu": {"ui[53]"}}
UI_SLOTS = 68
REQUIRED_KEYS = {"index", "language_name", "ui", "names", "capitals", "governments",
                 "religions", "currencies"}
OPTIONAL_KEYS = {"government_variants", "religion_variants"}


def country_table():
    """(continent, code, currency key, government, religion) in game order."""
    with open(COUNTRY_FILE, encoding="utf-8", newline="") as f:
        rows = [(r["continent"], r["code"], r["currency_key"], r["government"], r["religion"])
                for r in csv.DictReader(f)]
    for continent, size in CONTINENT_SIZES.items():
        assert sum(r[0] == continent for r in rows) == size, continent
    return rows


ROWS = country_table()
CODES = [r[1] for r in ROWS]
CURRENCY_KEYS = list(dict.fromkeys(r[2] for r in ROWS))
assert len(CODES) == 197 and len(set(CODES)) == 197 and len(CURRENCY_KEYS) == 142


def bad_chars(text):
    """Characters that must never be stored: controls, format marks (direction
    marks included), separators other than the blank, unassigned and private
    use code points, and anything outside the Basic Multilingual Plane."""
    found = []
    for ch in text:
        cat = unicodedata.category(ch)
        if cat in ("Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp") or (cat == "Zs" and ch != " ") \
                or ord(ch) > 0xFFFF:
            found.append("U+%04X" % ord(ch))
    return found


def foreign_letters(text, script):
    """Letters and marks of a script other than the pack's (Latin is allowed in
    every pack: some place and currency names have no settled form)."""
    allowed = SCRIPT_PREFIXES[script] + ("LATIN",)
    out = []
    for ch in text:
        cat = unicodedata.category(ch)
        if cat[0] not in "LM" or cat == "Lm":
            continue
        name = unicodedata.name(ch, "")
        if cat[0] == "M" and name.startswith("COMBINING"):
            out.append(ch)  # a loose combining mark: NFC would have composed it
        elif cat[0] == "L" and not name.startswith(allowed):
            out.append(ch)
        elif cat[0] == "M" and not name.startswith(allowed):
            out.append(ch)
    return out


class Report:
    def __init__(self, tag):
        self.tag = tag
        self.errors = []
        self.notes = []

    def error(self, msg):
        self.errors.append(msg)

    def note(self, msg):
        self.notes.append(msg)


def texts_of(pack):
    """(where, text) for every text of the pack, where naming its place."""
    out = [("language_name", pack.get("language_name"))]
    ui = pack.get("ui")
    if isinstance(ui, list):
        out += [("ui[%d]" % i, t) for i, t in enumerate(ui)]
    for table in ("names", "capitals", "governments", "religions", "currencies",
                  "government_variants", "religion_variants"):
        obj = pack.get(table)
        if isinstance(obj, dict):
            out += [("%s.%s" % (table, k), v) for k, v in obj.items()]
    return out


def check_keys(rep, pack, table, expected):
    obj = pack.get(table)
    if not isinstance(obj, dict):
        rep.error("%s: not an object" % table)
        return False
    missing = [k for k in expected if k not in obj]
    extra = [k for k in obj if k not in expected]
    if missing:
        rep.error("%s: missing %s" % (table, ", ".join(missing)))
    if extra:
        rep.error("%s: unknown keys %s" % (table, ", ".join(extra)))
    return not missing and not extra


def check_pack(tag, pack, english=None):
    rep = Report(tag)
    if tag not in PACKS:
        rep.error("unknown tag %r" % tag)
        return rep
    index, language_name, script = PACKS[tag]
    if not isinstance(pack, dict):
        rep.error("top level is not an object")
        return rep
    keys = set(pack)
    for k in sorted(REQUIRED_KEYS - keys):
        rep.error("missing %s" % k)
    for k in sorted(keys - REQUIRED_KEYS - OPTIONAL_KEYS):
        rep.error("unknown key %s" % k)
    if pack.get("index") != index or isinstance(pack.get("index"), bool):
        rep.error("index is %r, the tag %s has %d" % (pack.get("index"), tag, index))
    if pack.get("language_name") != language_name:
        rep.error("language_name is %r, expected %r" % (pack.get("language_name"), language_name))

    ui = pack.get("ui")
    if not isinstance(ui, list) or len(ui) != UI_SLOTS:
        rep.error("ui: expected a list of %d texts, got %s" %
                  (UI_SLOTS, len(ui) if isinstance(ui, list) else type(ui).__name__))
    names_ok = check_keys(rep, pack, "names", CODES)
    caps_ok = check_keys(rep, pack, "capitals", CODES)
    gov_ok = check_keys(rep, pack, "governments", GOVERNMENTS)
    rel_ok = check_keys(rep, pack, "religions", RELIGIONS)
    cur_ok = check_keys(rep, pack, "currencies", CURRENCY_KEYS)
    variants_ok = True
    for table in OPTIONAL_KEYS:
        obj = pack.get(table, {})
        if not isinstance(obj, dict):
            rep.error("%s: not an object" % table)
            variants_ok = False
        else:
            for k in obj:
                if k not in CODES:
                    rep.error("%s: unknown country code %s" % (table, k))

    # Every single text.
    all_texts = True
    for where, text in texts_of(pack):
        if not isinstance(text, str):
            rep.error("%s: not a text (%r)" % (where, text))
            all_texts = False
            continue
        if not text.strip():
            rep.error("%s: empty" % where)
            continue
        bad = bad_chars(text)
        if bad:
            rep.error("%s: forbidden characters %s in %r" % (where, " ".join(bad), text))
        if unicodedata.normalize("NFC", text) != text:
            rep.error("%s: not NFC: %r" % (where, text))
        if "  " in text:
            rep.error("%s: two blanks in a row: %r" % (where, text))
        if text != text.strip(" "):
            rep.note("%s: leading or trailing blank: %r" % (where, text))
        foreign = foreign_letters(text, script)
        if foreign and where not in SCRIPT_EXCEPTIONS.get(tag, ()):
            rep.error("%s: letters outside the %s script: %s in %r" %
                      (where, script.lower(), "".join(sorted(set(foreign))), text))
    if not (names_ok and caps_ok and gov_ok and rel_ok and cur_ok and all_texts
            and variants_ok):
        return rep  # the cross checks below need complete tables of texts

    names = pack["names"]
    caps = pack["capitals"]

    def distinct(table, values_by_key, what):
        seen = {}
        for k, v in values_by_key.items():
            seen.setdefault(v, []).append(k)
        for v, ks in seen.items():
            if len(ks) > 1:
                rep.error("%s: %s share %s %r" % (table, ", ".join(ks), what, v))

    distinct("names", names, "the name")
    distinct("capitals", caps, "the capital")
    distinct("currencies", pack["currencies"], "the text")
    distinct("governments", pack["governments"], "the text")
    distinct("religions", pack["religions"], "the text")

    # A variant is another wording of the country's own term, never a
    # wording that another term uses.
    for table, base, col in (("government_variants", "governments", 3),
                             ("religion_variants", "religions", 4)):
        row_of = {r[1]: r for r in ROWS}
        for code, text in pack.get(table, {}).items():
            if code not in row_of:
                continue  # reported above
            own = row_of[code][col]
            for term, wording in pack[base].items():
                if term != own and wording == text:
                    rep.error("%s.%s: %r is the wording of %s, the country's term is %s" %
                              (table, code, text, term, own))

    name_set = set(names.values())
    for table in ("governments", "religions", "government_variants", "religion_variants"):
        for k, v in pack.get(table, {}).items():
            if v in name_set:
                rep.error("%s.%s: %r equals a country name" % (table, k, v))

    # Column by column, as the game builds them: 142 distinct currency
    # strings, the eight groups sharing one each.
    column = [pack["currencies"][r[2]] for r in ROWS]
    if len(set(column)) != 142:
        rep.error("currency column holds %d distinct texts, expected 142" % len(set(column)))
    for key, size in GROUPS.items():
        members = [r[1] for r in ROWS if r[2] == key]
        if len(members) != size:
            rep.error("currency group %s has %d countries, expected %d" % (key, len(members), size))

    if script == "LATIN" and tag not in ("en", "xu"):
        for code, city in LATIN_CAPITALS.items():
            if caps[code] != city:
                rep.error("capitals.%s is %r, expected %r" % (code, caps[code], city))

    if tag in ("en", "xu"):
        for (table, key), want in ENGLISH_FIXED.items():
            if table == "ui":
                got = ui[key] if isinstance(ui, list) and len(ui) > key else None
            else:
                got = pack[table][key]
            if got != want:
                rep.error("%s[%r] is %r, expected %r" % (table, key, got, want))
        lead = [(c, t) for c, t in pack.get("government_variants", {}).items() if t.startswith(" ")]
        if len(lead) != 1 or lead[0][1] != " " + pack["governments"][ROWS[CODES.index(lead[0][0])][3]]:
            rep.error("government_variants: expected one entry that is its term's text "
                      "with a leading blank, got %r" % pack.get("government_variants"))

    if tag == "xu" and english is not None:
        check_fallback(rep, pack, english)
    elif english is not None and tag != "en" and isinstance(ui, list):
        same = [i for i, (a, b) in enumerate(zip(ui, english["ui"])) if a == b and i != 0]
        if same:
            rep.note("ui: slots %s equal the English texts" % ", ".join(map(str, same)))
    return rep


def check_fallback(rep, xu, en):
    """The fallback equals English except that the two partially recognised
    states have no blank before their parenthesised suffix."""
    for key in sorted(set(en) | set(xu)):
        if key in ("index", "names"):
            continue
        if en.get(key) != xu.get(key):
            rep.error("%s differs from the English pack" % key)
    for code in CODES:
        a, b = en["names"].get(code), xu["names"].get(code)
        if code in ("XA", "XO"):
            if not (isinstance(a, str) and " (" in a and a.endswith(")")):
                rep.error("English names.%s %r has no ' (...)' suffix" % (code, a))
            elif b != a.replace(" (", "(", 1):
                rep.error("names.%s is %r, expected %r" % (code, b, a.replace(" (", "(", 1)))
        elif a != b:
            rep.error("names.%s differs from the English pack" % code)


def load(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    if raw.startswith("\ufeff"):
        raise ValueError("starts with a byte order mark")

    def no_duplicates(pairs):
        keys = [k for k, _ in pairs]
        dup = sorted({k for k in keys if keys.count(k) > 1})
        if dup:
            raise ValueError("duplicate keys %s" % ", ".join(dup))
        return dict(pairs)
    return json.loads(raw, object_pairs_hook=no_duplicates)


def main(argv):
    verbose = "-v" in argv
    files = [a for a in argv if a != "-v"]
    if not files:
        files = sorted(os.path.join(PACK_DIR, f) for f in os.listdir(PACK_DIR) if f.endswith(".json"))
    files = [f if os.path.exists(f) else os.path.join(PACK_DIR, f) for f in files]
    english = None
    en_path = os.path.join(PACK_DIR, "en.json")
    if os.path.exists(en_path):
        try:
            english = load(en_path)
        except ValueError as e:
            english = None
            print("en.json: cannot be read: %s" % e)
    failed = 0
    for path in files:
        tag = os.path.basename(path)[:-len(".json")]
        try:
            pack = load(path)
        except (ValueError, OSError) as e:
            print("%s: cannot be read: %s" % (tag, e))
            failed += 1
            continue
        rep = check_pack(tag, pack, english)
        status = "FAIL" if rep.errors else "ok"
        print("%-6s %s%s" % (tag, status, " (%d errors)" % len(rep.errors) if rep.errors else ""))
        for e in rep.errors:
            print("    error: " + e)
        if verbose:
            for n in rep.notes:
                print("    note: " + n)
        failed += bool(rep.errors)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
