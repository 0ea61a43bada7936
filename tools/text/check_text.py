#!/usr/bin/env python3
"""Checks the game's text files: every language holds every text of en.txt, none is empty,
none is left in English, placeholders and escapes are intact, names follow the glossary,
and texts fit the places where the game draws them.

Usage: check_text.py [TEXT_DIR]   (default: assets/text beside this tool's project root)
       check_text.py --build TEXT_DIR STAMP   only the faults that stop the build: bytes that are not UTF-8,
                                               a row that en.txt has and a language lacks, a lost placeholder;
                                               writes STAMP when there are none
Exit status 0 when everything holds, 1 with one line per fault otherwise.
"""
import re
import sys
import unicodedata
from pathlib import Path

NBSP = "\u00a0"

# Texts that may equal the English one in the languages named ("*" for every language).
SAME_AS_ENGLISH = {
    ("menu_text", "67"): "*",  # CRT
    ("menu_text", "70"): "*",  # Curator Animarum, the secret shop's Latin name
    ("message_text", "24"): {"fr"},  # Score
    ("menu_text", "17"): {"de", "it", "pt-BR"},  # Audio
    ("menu_text", "15"): {"de", "it", "es-MX"},  # Video
    ("menu_text", "14"): {"es-MX", "it"},  # VIDEO
    ("menu_text", "16"): {"it"},  # AUDIO
    ("menu_text", "23"): {"de", "pl"},  # Gameplay
    ("menu_text", "65"): {"de"},  # Filter
    ("menu_text", "13"): {"es-ES", "es-MX", "it"},  # No
    ("menu_text", "2"): {"fr"},  # OPTIONS
    ("menu_text", "49"): {"fr"},  # Options
    ("char_text", "0.7"): {"fr"},  # Mage
    ("mission_levels", "3.5"): {"de"},  # Mausoleum
    ("char_text", "1.1"): {"de"},  # Veteran
    ("char_text", "1.2"): {"de"},  # VETERAN
    ("char_text", "2.1"): {"de", "pl"},  # Ranger
    ("char_text", "2.2"): {"de", "pl"},  # RANGER
    ("char_text", "3.1"): {"de"},  # Salamander
    ("char_text", "3.2"): {"de"},  # SALAMANDER
}

# Runs of Latin letters allowed inside texts of languages written in other scripts.
LATIN_ALLOWED = {"CRT", "Curator", "Animarum", "D", "pad", "V", "Sync", "sync", "OK"}
NON_LATIN = {"ru", "uk", "zh-CN", "zh-TW", "ko", "ja"}
CASED = {"en", "ru", "uk", "fr", "de", "es-ES", "es-MX", "pt-BR", "pl", "it", "tr"}

# Where the texts are drawn: ("line", width) for one line, ("wrap", width, max_lines) for a
# text wrapped at width, ("plain", width, max_lines) for wrapping at spaces and breaks only
# (no break points are inserted into Chinese). Widths in pixels of the 384 x 216 view.
FIT = {}


def _fit(table, keys, rule):
    for k in keys:
        FIT[(table, str(k))] = rule


_fit("tutorial_text", [1, 2, 5, 7, 9, 13, 14, 15, 17, 18, 19, 20, 21, 24], ("line", 220))
_fit("tutorial_text", [3, 4, 11], ("line", 240))
_fit("tutorial_text", [6, 16, 25, 26, 28], ("wrap", 160, 5))
_fit("tutorial_text", [8, 10, 22, 23], ("wrap", 200, 5))
_fit("tutorial_text", [27], ("wrap", 180, 5))
_fit("tutorial_text", [12], ("plain", 224, 9))
_fit("message_text", [2, 10], ("line", 360))
_fit("message_text", [3, 4, 5, 43, 19, 20], ("line", 280))
_fit("message_text", [12, 14, 28, 29, 30, 31, 32, 34, 42], ("line", 300))
_fit("message_text", [22], ("line", 340))
_fit("message_text", [15, 44, 45], ("line", 200))
_fit("message_text", [21], ("line", 110))
_fit("message_text", [23, 24, 25, 26, 27], ("line", 180))
_fit("message_text", [40], ("line", 200))
_fit("message_text", [8, 9], ("wrap", 280, 1))
_fit("message_text", [1], ("wrap", 300, 8))
_fit("message_text", [6], ("wrap", 280, 6))
_fit("message_text", [7], ("wrap", 360, 3))
_fit("message_text", [11, 13, 33], ("wrap", 300, 3))
_fit("message_text", [16, 17], ("wrap", 300, 2))
_fit("message_text", [18], ("wrap", 300, 5))
_fit("message_text", [41], ("wrap", 200, 6))
_fit("message_text", [46], ("wrap", 232, 5))
_fit("message_text", [47, 48], ("wrap", 200, 4))
_fit("shop_text", [1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12], ("wrap", 100, 4))
_fit("menu_text", range(1, 73), ("line", 170))
_fit("menu_text", [59, 72], ("line", 300))
_fit("char_text", ["0.0"], ("line", 300))
_fit("char_text", ["0.1", "0.2", "0.3", "0.5", "0.7"], ("line", 90))
_fit("char_text", ["0.4", "0.6", "0.8"], ("wrap", 118, 7))
_fit("char_text", [f"{r}.{e}" for r in range(1, 7) for e in (1, 2)], ("line", 120))
_fit("char_text", [f"{r}.{e}" for r in range(1, 7) for e in (3, 4)], ("line", 150))

NAME_TABLES = {"item_name", "mission_name", "mission_levels", "mission_bosses"}
TEXT_ESCAPE = re.compile(r"\\(.)")
PLACEHOLDER = re.compile(r"_[a-z]+(?:_[a-z]+)*_")


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, what):
        self.lines.append(f"{where}: {what}")


def unescape(raw):
    out = []
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == "\\":
            if i + 1 >= len(raw):
                raise ValueError("a backslash ends the text")
            e = raw[i + 1]
            if e not in "nts\\":
                raise ValueError(f"unknown escape \\{e}")
            out.append({"n": "\n", "t": "\t", "s": " ", "\\": "\\"}[e])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def parse(path, faults, allow_empty=False):
    """Returns {(table, key): text} and the list of keys in file order."""
    texts = {}
    table = None
    raw_bytes = path.read_bytes()
    try:
        content = raw_bytes.decode("utf-8")
    except UnicodeDecodeError as e:
        line = raw_bytes[: e.start].count(b"\n") + 1
        faults.add(f"{path.name}:{line}", f"byte 0x{raw_bytes[e.start]:02x} is not UTF-8")
        content = raw_bytes.decode("utf-8", errors="replace")
    for n, line in enumerate(content.split("\n"), 1):
        where = f"{path.name}:{n}"
        if line.endswith("\r"):
            faults.add(where, "carriage return in the file; write \\n inside texts")
            line = line[:-1]
        if line == "" or line.startswith("#"):
            continue
        m = re.fullmatch(r"\[([a-z_]+)\]", line)
        if m:
            table = m.group(1)
            continue
        m = re.fullmatch(r"([0-9]+(?:\.[0-9]+)?) =(?: (.*))?", line)
        if not m or table is None:
            faults.add(where, f"not a comment, a [table] or a 'key = text' line: {line[:40]!r}")
            continue
        key, raw = m.group(1), m.group(2) or ""
        if (table, key) in texts:
            faults.add(where, f"{table} {key} is given twice")
        if raw != raw.rstrip(" "):
            faults.add(where, "trailing blank; write \\s for a space that ends a text")
        try:
            text = unescape(raw)
        except ValueError as e:
            faults.add(where, str(e))
            text = raw
        if text == "" and not allow_empty:
            faults.add(where, f"{table} {key} is empty")
        texts[(table, key)] = text
    return texts


NARROW = set("ilI.,:;'!| ")
HALF = set("fjrt()[] -/1")
WIDE = set("mwMWшщжмыюфШЩЖМЫЮФ@%")


def char_width(c):
    """A rough proportional width in pixels: the bitmap faces average under 6 px a letter,
    and the wide East Asian glyphs take a full 12-px cell."""
    if c in "\t\r\n":
        return 0
    if unicodedata.east_asian_width(c) in ("W", "F"):
        return 12
    if c in NARROW:
        return 3
    if c in HALF:
        return 4
    if c in WIDE:
        return 8
    if c.isupper():
        return 6
    return 5


def text_width(s):
    return sum(char_width(c) for c in s)


def is_cjk(c):
    return unicodedata.east_asian_width(c) in ("W", "F")


def wrap_lines(text, width, cjk_breaks):
    """Greedy wrapping at spaces and line breaks; with cjk_breaks any wide character may
    also end a line, as the Chinese break insertion allows. Returns the lines, or None when
    a piece that cannot be broken is wider than the width."""
    lines = []
    for para in text.split("\n"):
        tokens = []
        for word in para.split(" "):
            if cjk_breaks and any(is_cjk(c) for c in word):
                tokens.extend(re.findall(r"[^\s]", word) if all(is_cjk(c) for c in word) else _split_mixed(word))
            else:
                tokens.append(word)
        line = ""
        for tok in tokens:
            joiner = "" if (cjk_breaks and line and (is_cjk(tok[:1] or "a") or is_cjk(line[-1]))) else " "
            cand = tok if not line else line + joiner + tok
            if text_width(cand) <= width:
                line = cand
            else:
                if text_width(tok) > width:
                    return None
                lines.append(line)
                line = tok
        lines.append(line)
    return lines


def _split_mixed(word):
    parts = []
    buf = ""
    for c in word:
        if is_cjk(c):
            if buf:
                parts.append(buf)
                buf = ""
            parts.append(c)
        else:
            buf += c
    if buf:
        parts.append(buf)
    return parts


def load_languages(root):
    langs = []
    for line in (root / "languages.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            slot, code, own = line.split(" ", 2)
            langs.append((int(slot), code, own))
    return langs


def parse_glossary(path, codes, faults):
    """Returns (names, terms): names maps (table, key) to {code: text}; terms maps an English
    term to {code: [forms]}."""
    names, terms = {}, {}
    section = None
    header = None
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("## "):
            section = line[3:].strip().lower()
            header = None
            continue
        if not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if header is None:
            header = cells
            missing = [c for c in codes if c not in header]
            if missing:
                faults.add(f"{path.name}:{n}", f"glossary table lacks the languages {missing}")
            continue
        if set(cells[0]) <= set("-: "):
            continue
        row = dict(zip(header, cells))
        if section == "terms":
            terms[row["en"]] = {c: [f.strip() for f in row.get(c, "").split(" / ") if f.strip()] for c in codes}
        else:
            m = re.fullmatch(r"`([a-z_]+) ([0-9.]+)`", cells[0])
            if not m:
                faults.add(f"{path.name}:{n}", f"first cell must name a table entry, as `item_name 4`: {cells[0]!r}")
                continue
            names[(m.group(1), m.group(2))] = {c: row.get(c, "").replace("\\|", "|") for c in codes}
    return names, terms


def check(root):
    faults = Faults()
    langs = load_languages(root)
    codes = [c for _, c, _ in langs]
    if [s for s, _, _ in langs] != list(range(15)):
        faults.add("languages.txt", "slots must run 0 to 14")
    files = {}
    for code in codes:
        p = root / f"{code}.txt"
        if not p.exists():
            faults.add(p.name, "missing")
            continue
        files[code] = parse(p, faults)
    if "en" not in files:
        return faults
    en = files["en"]

    for code, texts in files.items():
        f = f"{code}.txt"
        for k in en:
            if k not in texts:
                faults.add(f, f"lacks {k[0]} {k[1]}")
        for k in texts:
            if k not in en:
                faults.add(f, f"has {k[0]} {k[1]}, which en.txt does not")
        for k, t in texts.items():
            if k not in en:
                continue
            e = en[k]
            where = f"{f} {k[0]} {k[1]}"
            if code != "en" and t == e and not allowed_same(k, code):
                faults.add(where, f"left in English: {t!r}")
            if sorted(PLACEHOLDER.findall(t)) != sorted(PLACEHOLDER.findall(e)):
                faults.add(where, f"placeholders {PLACEHOLDER.findall(t)} differ from English {PLACEHOLDER.findall(e)}")
            if "\t" in t and not all(t[i - 1] == "\n" for i, c in enumerate(t) if c == "\t" and i > 0) or t.startswith("\t"):
                faults.add(where, "a tab stands only right after a line break")
            if "\n" in t and (k[0] in NAME_TABLES or k[0] == "menu_text" or (k[0] == "char_text" and k[1] not in ("0.4", "0.6", "0.8"))):
                faults.add(where, "names and menu labels hold no line break")
            if code in NON_LATIN:
                for run in re.findall(r"[A-Za-z]+", PLACEHOLDER.sub("", t)):
                    if run not in LATIN_ALLOWED and not (k == ("menu_text", "30")):
                        faults.add(where, f"Latin letters {run!r} in a text of another script")
                        break
            elif re.search(r"[\u0400-\u04ff\u3000-\u9fff\uac00-\ud7af]", t) and k != ("menu_text", "30"):
                faults.add(where, "letters of another script in a text of a Latin-script language")
            if code not in NON_LATIN and code != "en":
                tri = english_trigrams(e) & english_trigrams(t)
                if tri and not allowed_same(k, code):
                    faults.add(where, f"English words left standing: {' '.join(sorted(tri)[0])!r}")
            if code == "fr":
                for m in re.finditer(r"(.)([:?!])", t):
                    if m.group(1) == " ":
                        faults.add(where, f"French wants a no-break space before {m.group(2)!r}")
                    elif m.group(1) != NBSP and m.group(1) not in "?!":
                        faults.add(where, f"French wants a no-break space before {m.group(2)!r}")
            if t.endswith("\n") or t.startswith("\n"):
                faults.add(where, "text begins or ends with a line break")
            if t != t.strip(" ") and k not in (("message_text", "40"), ("tutorial_text", "4")):
                faults.add(where, "text begins or ends with a blank")
            fit(faults, where, code, k, t)
        rules(faults, code, texts)

    gpath = root / "glossary.md"
    if not gpath.exists():
        faults.add("glossary.md", "missing")
    else:
        names, terms = parse_glossary(gpath, codes, faults)
        for k, per in names.items():
            for code, want in per.items():
                have = files.get(code, {}).get(k)
                if have is None:
                    faults.add("glossary.md", f"{k[0]} {k[1]} is not a text")
                elif have != want:
                    faults.add(f"{code}.txt {k[0]} {k[1]}", f"{have!r} is not the glossary's {want!r}")
        for term, per in terms.items():
            pat = re.compile(r"\b" + re.escape(term) + r"\b", re.IGNORECASE)
            for k, e in en.items():
                if k[0] in NAME_TABLES or not pat.search(e):
                    continue
                for code, forms in per.items():
                    t = files.get(code, {}).get(k)
                    if t is None:
                        continue
                    if not forms:
                        faults.add("glossary.md", f"term {term!r} has no form for {code}")
                        break
                    if not any(fm.casefold() in t.casefold() for fm in forms):
                        faults.add(f"{code}.txt {k[0]} {k[1]}", f"says {term!r} without the glossary's {' / '.join(forms)!r}")

    credits = root / "credits.txt"
    if credits.exists():
        c = parse(credits, faults, allow_empty=True)
        new = [c.get(("credits_text_new", str(i))) for i in range(59)]
        old = [c.get(("credits_text", str(i))) for i in range(20)]
        if None in new or None in old or len(c) != 79:
            faults.add("credits.txt", "credits_text_new needs rows 0-58 and credits_text rows 0-19, nothing else")
        else:
            for r in (0, 3, 6, 12, 21, 30, 45, 50, 55):
                if not new[r] or (r > 0 and new[r - 1]):
                    faults.add("credits.txt", f"page row {r} must be a heading after an empty row")
            for r in (2, 49, 54) + tuple(range(5, 45, 3)):
                if new[r]:
                    faults.add("credits.txt", f"row {r} must be empty")
            if new[45] != new[50]:
                faults.add("credits.txt", "rows 45 and 50 carry the same team heading")
            if "\n\n" not in new[58]:
                faults.add("credits.txt", "the closing row holds two lines with an empty line between")
            for r, t in enumerate(new):
                if t and re.search(r"https?://|www\.", t):
                    faults.add("credits.txt", f"row {r} holds a link")
    else:
        faults.add("credits.txt", "missing")
    return faults


def allowed_same(k, code):
    allowed = SAME_AS_ENGLISH.get(k)
    return allowed == "*" or (allowed and code in allowed)


def english_trigrams(s):
    words = re.findall(r"[a-z']+", s.lower())
    return {tuple(words[i : i + 3]) for i in range(len(words) - 2) if all(len(w) > 1 for w in words[i : i + 3])}


def fit(faults, where, code, k, t):
    rule = FIT.get(k)
    if k[0] in ("item_name", "mission_name", "mission_levels", "mission_bosses"):
        rule = ("line", 200)
    elif k[0] == "item_property":
        rule = ("wrap", 264, 2)
    elif k[0] == "mission_intro":
        rule = ("wrap", 300, 9)
    elif k[0] == "mission_outro":
        rule = ("wrap", 300, 6)
    if rule is None:
        return
    if rule[0] == "line":
        w = max(text_width(line) for line in t.split("\n"))
        if w > rule[1]:
            faults.add(where, f"about {w} px wide, more than the {rule[1]} px it has")
        return
    chinese = code in ("zh-CN", "zh-TW") and rule[0] == "wrap"
    lines = wrap_lines(t, rule[1], chinese)
    if lines is None:
        faults.add(where, f"holds a piece wider than its {rule[1]} px with no place to break")
    elif len(lines) > rule[2]:
        faults.add(where, f"wraps to {len(lines)} lines at {rule[1]} px, more than the {rule[2]} that fit")
    if chinese and t and not is_cjk(t[0]):
        faults.add(where, "a wrapped Chinese text begins with a full-width character")


def rules(faults, code, texts):
    f = f"{code}.txt"
    g = texts.get
    q = g(("message_text", "13"), "")
    for p in ("_mission_name_", "_lvl_name_", "_char_name_"):
        if q.count(p) != 1:
            faults.add(f, f"message_text 13 holds {p} {q.count(p)} times, not once")
    heading = g(("message_text", "40"), "")
    if code in ("en", "ru") and not heading.endswith(" "):
        faults.add(f, "message_text 40 ends with a space in this language")
    if code not in ("en", "ru") and heading.endswith(" "):
        faults.add(f, "message_text 40 ends without a space in this language")
    for k in [("message_text", "15")] + [("mission_bosses", b[1]) for b in texts if b[0] == "mission_bosses"]:
        t = g(k, "")
        if code in CASED and code != "en" and t != upper(t, code):
            faults.add(f, f"{k[0]} {k[1]} is written in capitals")
    if code in CASED and g(("message_text", "15"), "") != upper(g(("message_text", "15"), ""), code):
        faults.add(f, "message_text 15 is written in capitals")
    for r in range(1, 7):
        name, caps = g(("char_text", f"{r}.1"), ""), g(("char_text", f"{r}.2"), "")
        want = upper(name, code) if code in CASED else name
        if caps != want:
            faults.add(f, f"char_text {r}.2 must be {want!r}, the capitals of {name!r}")
    for m in ("6", "7"):
        if g(("mission_levels", f"{m}.0")) != g(("mission_name", m)):
            faults.add(f, f"mission_levels {m}.0 is the name of mission {m}")


def upper(s, code):
    if code == "tr":
        s = s.replace("i", "İ").replace("ı", "I")
    return s.upper()


def build_check(root, stamp):
    """The faults that stop the build, each with its file and row."""
    faults = Faults()
    langs = load_languages(root)
    files = {code: parse(root / f"{code}.txt", faults) for _, code, _ in langs if (root / f"{code}.txt").exists()}
    for _, code, _ in langs:
        if code not in files:
            faults.add(f"{code}.txt", "missing")
    en = files.get("en", {})
    for code, texts in files.items():
        for k, e in en.items():
            t = texts.get(k)
            if t is None or t == "":
                faults.add(f"{code}.txt", f"{k[0]} row {k[1]} is missing")
            elif sorted(PLACEHOLDER.findall(t)) != sorted(PLACEHOLDER.findall(e)):
                faults.add(f"{code}.txt", f"{k[0]} row {k[1]} lost a placeholder: {PLACEHOLDER.findall(e)} in English")
    if (root / "credits.txt").exists():
        parse(root / "credits.txt", faults, allow_empty=True)
    else:
        faults.add("credits.txt", "missing")
    hard = [f for f in faults.lines if "not UTF-8" in f or "is missing" in f or "placeholder" in f or f.endswith("missing")]
    for line in hard:
        print(f"{root / line.split(':')[0].split(' ')[0]}: error: {line}", file=sys.stderr)
    if hard:
        return 1
    Path(stamp).write_text("texts hold every row and placeholder\n", encoding="utf-8")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--build":
        return build_check(Path(sys.argv[2]), sys.argv[3])
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "text"
    faults = check(root)
    own = {c: o for _, c, o in load_languages(root)}
    for code, name in own.items():
        p = root / f"{code}.txt"
        if p.exists():
            t = parse(p, Faults()).get(("menu_text", "30"))
            if t != name:
                faults.add(f"{code}.txt menu_text 30", f"must be the language's own name {name!r}")
    for line in faults.lines:
        print(line)
    if faults.lines:
        print(f"{len(faults.lines)} faults", file=sys.stderr)
        return 1
    print("texts are complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
