#!/usr/bin/env python3
"""check_words.py must pass the shipped table and name each fault put into it.

    python3 tools/packs/test_check_words.py
"""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402
import check_words  # noqa: E402

SHIPPED = check.load(check_words.WORDS)
WORD = next(iter(SHIPPED))


class Words(unittest.TestCase):
    def test_shipped_table_passes(self):
        self.assertEqual(check_words.faults(SHIPPED), [])

    def test_each_fault_is_named(self):
        cases = [  # (tag, text or None to drop it, what the fault says)
            ("fi", None, "%s[fi]: missing or empty" % WORD),
            ("ja", " ", "%s[ja]: missing or empty" % WORD),
            ("de", "Darf  das Spiel?", "two in a row"),
            ("sv", "Får spelet? ", "at an end"),
            ("fa", "آیا\u200cبازی", "forbidden characters U+200C"),
            ("ru", "Может ли игра? Yes, ναι", "letters of another script: ναι"),
            ("fr", "Le jeu peut-il noter ? Rie\u0301n", "not NFC"),
            ("xx", "Anything", "unknown language xx"),
        ]
        for tag, text, expected in cases:
            table = copy.deepcopy(SHIPPED)
            if text is None:
                del table[WORD][tag]
            else:
                table[WORD][tag] = text
            found = check_words.faults(table)
            self.assertTrue(any(expected in f for f in found), (tag, found))


if __name__ == "__main__":
    unittest.main()
