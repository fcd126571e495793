# SPDX-License-Identifier: MIT
"""An Extended Wylie (EWTS) reader for the tests, written apart from the
program's converter (names/ewts.h): it finds the letters by their Unicode
character names and spells each syllable by trying every way of cutting
its head into prefix, superscript, root and subscript against the rules of
Tibetan spelling.

    tibetan("rgyal") == "རྒྱལ";  tibetan("tshes 18") == "ཚེས་༡༨"
"""

import re
import unicodedata

# Wylie letter -> the name Unicode gives the letter ("TIBETAN LETTER KA",
# "TIBETAN SUBJOINED LETTER KA").
LETTER_NAMES = {
    "k": "KA", "kh": "KHA", "g": "GA", "ng": "NGA", "c": "CA", "ch": "CHA", "j": "JA", "ny": "NYA",
    "T": "TTA", "t": "TA", "th": "THA", "d": "DA", "n": "NA", "p": "PA", "ph": "PHA", "b": "BA",
    "m": "MA", "ts": "TSA", "tsh": "TSHA", "dz": "DZA", "w": "WA", "zh": "ZHA", "z": "ZA", "'": "-A",
    "y": "YA", "r": "RA", "l": "LA", "sh": "SHA", "Sh": "SSA", "s": "SA", "h": "HA", "a": "A",
}
VOWELS = {"a": "", "i": "I", "u": "U", "e": "E", "o": "O"}
DIGITS = ["ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"]
TSHEG = unicodedata.lookup("TIBETAN MARK INTERSYLLABIC TSHEG")
SHAD = unicodedata.lookup("TIBETAN MARK SHAD")

# Which letters each superscript stands on, each prefix stands before, and
# each subscript stands under.
SUPERSCRIPTS = {
    "r": "k g ng j ny t d n b m ts dz".split(),
    "l": "k g ng c j t d p b h".split(),
    "s": "k g ng ny t d n p b m ts".split(),
}
PREFIXES = {
    "g": "c ny t d n zh z y sh s ts".split(),
    "d": "k g ng p b m".split(),
    "b": "k g c t d ts zh z sh s".split(),
    "m": "kh g ng ch j ny th d n tsh dz".split(),
    "'": "kh g ch j th d ph b tsh dz".split(),
}
SUBSCRIPTS = {
    "y": "k kh g p ph b m h".split(),
    "r": "k kh g t th d n p ph b m s h".split(),
    "l": "k g b z r s".split(),
    "w": "k kh g c ny t d ts tsh zh z r l sh s h".split(),
}
SUFFIXES = "g ng d n b m ' r l s".split()
TOKEN = re.compile("|".join(sorted(map(re.escape, LETTER_NAMES), key=len, reverse=True)) +
                   r"|[aiueo+]")


def base(letter):
    return unicodedata.lookup("TIBETAN LETTER " + LETTER_NAMES[letter])


def subjoined(letter):
    return unicodedata.lookup("TIBETAN SUBJOINED LETTER " + LETTER_NAMES[letter])


def vowel(v):
    return unicodedata.lookup("TIBETAN VOWEL SIGN " + VOWELS[v]) if VOWELS[v] else ""


def head_spellings(head):
    """(prefix, superscript, root, subscript) readings of the letters before
    the vowel that Tibetan spelling allows, a reading without a prefix first."""
    out = []
    for pre in (None, *PREFIXES):
        rest = list(head)
        if pre is not None:
            if not rest or rest[0] != pre:
                continue
            rest = rest[1:]
        for sup in (None, *SUPERSCRIPTS):
            r = list(rest)
            if sup is not None:
                if len(r) < 2 or r[0] != sup:
                    continue
                r = r[1:]
            if not r:
                continue
            root, subs = r[0], r[1:]
            if len(subs) > 1:
                continue
            if sup is not None and root not in SUPERSCRIPTS[sup]:
                continue
            if subs and root not in SUBSCRIPTS.get(subs[0], ()):
                continue
            if pre is not None and sup is None and root not in PREFIXES[pre]:
                continue
            if pre is not None and sup is not None and pre != "b":
                continue
            if pre is None and sup is None and not subs and len(r) != len(head):
                continue
            out.append((pre, sup, root, subs[0] if subs else None))
    return out


def sanskrit_syllable(tokens):
    """Stacks joined by +, each with its vowel: biSh+Ti."""
    stacks = []  # [letters, vowel]
    joined = False
    for t in tokens:
        if t == "+":
            joined = True
        elif t in VOWELS:
            stacks[-1][1] = t
        elif joined:
            stacks[-1][0].append(t)
            joined = False
        else:
            stacks.append([[t], "a"])
    return "".join(base(l[0]) + "".join(subjoined(x) for x in l[1:]) + vowel(v) for l, v in stacks)


def syllable(s):
    tokens = TOKEN.findall(s)
    if "".join(tokens) != s:
        raise ValueError(f"not Wylie: {s!r}")
    if "+" in tokens:
        return sanskrit_syllable(tokens)
    v = next(i for i, t in enumerate(tokens) if t in VOWELS)
    head, v_, tail = tokens[:v], tokens[v], tokens[v + 1:]
    if not head:
        head = ["a"]
    spellings = head_spellings(head) if len(head) > 1 else [(None, None, head[0], None)]
    if not spellings:
        raise ValueError(f"no spelling of {s!r}")
    pre, sup, root, sub = spellings[0]
    text = base(pre) if pre else ""
    text += base(sup) + subjoined(root) if sup else base(root)
    text += subjoined(sub) if sub else ""
    text += vowel(v_)
    # Suffixes, and a final 'i, 'u or 'o.
    i = 0
    while i < len(tail):
        t = tail[i]
        if t == "'" and i + 1 < len(tail) and tail[i + 1] in VOWELS:
            text += base("'") + vowel(tail[i + 1])
            i += 2
            continue
        if t not in SUFFIXES:
            raise ValueError(f"{t!r} is no suffix in {s!r}")
        text += base(t)
        i += 1
    return text


def number(n):
    return "".join(unicodedata.lookup("TIBETAN DIGIT " + DIGITS[int(c)]) for c in str(n))


def tibetan(wylie):
    """The Tibetan of a Wylie name: syllables by spaces, numbers as digits."""
    return TSHEG.join(number(w) if w.isdigit() else syllable(w) for w in wylie.split(" "))
