#!/usr/bin/env python3
"""Measures the motif reader on the themed positions of lines.tsv: for each
motif, how many positions of its theme the reader finds it in (recall), and
how many of its claims anywhere are wrong by the independent check of
motif_check.py (precision). Odd-numbered positions of each file are the ones
the reader was developed on; even-numbered ones are kept apart, and counted
apart.

    bench/motifs/measure.py [--tool build/bench/ladyevid-motif-bench] [--list KIND]
"""
import argparse
import collections
import json
import re
import pathlib
import subprocess

import motif_check

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# The motif each theme is about; a mate theme also names its pattern.
PROMOTES = 'promotion|underpromotion'
THEMES = [
    ('The Fork', 'fork', None), ('The Pin', 'pin', None), ('The Skewer', 'skewer', None),
    ('Discovered Check', 'discoveredCheck', None), ('Discovered Attack', 'discoveredAttack', None),
    ('Double Check', 'doubleCheck', None), ('Overloaded', 'deflection|removingDefender|overloadedPiece', None),
    ('Zwischen', 'intermediateMove', None), ('Back-Rank Mate', 'mate', 'backRank'),
    ('Smothered Mate', 'mate', 'smothered'), ('Arabian Mate', 'mate', 'arabian'),
    ("Anastasia's Mate", 'mate', 'anastasia'), ("Boden's Mate", 'mate', 'boden'),
    ('Double Bishop Mate', 'mate', 'doubleBishop'), ('Dovetail Mate', 'mate', 'dovetail'),
    ("Swallow's Tail Mate", 'mate', 'swallowsTail'), ('Epaulette Mate', 'mate', 'epaulette'),
    ('Hook Mate', 'mate', 'hook'), ('Opera Mate', 'mate', 'opera'),
    ("Damiano's Mate", 'mate', 'damiano'), ("Lolli's Mate", 'mate', 'lolli'),
    ("Cozio's Mate", 'mate', 'dovetail'),  # a dovetail with the queen on the king's other side
    ('Checkmate Patterns', 'mate', None), ('mate in', 'mate', None),
    # The bishop given on h7 (h2) and taken by the king, which is then checked.
    ('Greek Gift Introduction', 'attraction', None), ('Greek Gift Challenge', 'attraction', None),
    # Endgames whose aim is a queen: a case only where the line queens a pawn of the side.
    ('Rook Endgames', PROMOTES, None), ('Key Squares', PROMOTES, None), ('Opposition', PROMOTES, None),
]


# The pattern a checkmate-patterns position is named for, None for other positions.
NAMED = re.compile(r'Checkmate Patterns [IV]+: (?://)?(.+?) #')


def expected(theme):
    for key, kind, pattern in THEMES:
        if key in theme:
            return kind, pattern
    return None, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--tool', default=str(ROOT / 'build/bench/ladyevid-motif-bench'))
    ap.add_argument('--list', help='print the positions of this motif the reader misses or gets wrong')
    args = ap.parse_args()
    rows = [l.rstrip('\n').split('\t') for l in (HERE / 'lines.tsv').read_text(encoding='utf-8').splitlines()[1:]]
    feed = ''.join(f'{r[3]}\t{r[5]}\t{r[6] if len(r) > 6 else ""}\n' for r in rows)
    p = subprocess.run([args.tool], input=feed, capture_output=True, text=True, check=True)
    print(p.stderr.strip())
    results = [json.loads(l) for l in p.stdout.splitlines()]
    found = collections.defaultdict(lambda: [0, 0, 0, 0])  # per (half, motif): cases, found, claims, wrong
    unnamed = collections.Counter()  # mate patterns named on positions not named for one
    for r, res in zip(rows, results):
        half = ('developed on' if int(r[1]) % 2 == 1 else 'kept apart') + (', study solutions' if r[4] == 'solution' and r[0].startswith('lichess') else '')
        kind, pattern = expected(r[2])
        motifs = res.get('motifs', [])
        if kind == PROMOTES and not any(len(c) == 5 for c in res['moves'][0::2]):
            kind = None
        if kind:
            label = kind if pattern is None else f'mate ({pattern})'
            hit = any(m['kind'] in kind.split('|') and (pattern is None or m.get('pattern') == pattern)
                      for m in motifs)
            found[(half, label)][0] += 1
            found[(half, label)][1] += hit
            if not hit and args.list == label:
                print('  missed:', r[2], r[3], r[5], [m['kind'] for m in motifs])
        for m in motifs:
            wrong = motif_check.check(r[3], res['moves'], m)
            key = (half, m['kind'])
            found[key][2] += 1
            found[key][3] += bool(wrong)
            if wrong and args.list == m['kind']:
                print('  wrong:', r[2], r[3], ' '.join(res['moves']), wrong)
            if m['kind'] == 'mate' and m.get('pattern'):
                # A pattern is right on a position named for it, wrong on one named for another.
                named = NAMED.search(r[2])
                if not named:
                    unnamed[m['pattern']] += 1
                    continue
                label = f'mate ({m["pattern"]})'
                other = expected(r[2])[1] != m['pattern']
                found[(half, label)][2] += 1
                found[(half, label)][3] += other
                if other and args.list == label:
                    print('  wrong:', r[2], r[3], r[5])
    for half in ('developed on', 'kept apart', 'developed on, study solutions', 'kept apart, study solutions'):
        print(f'\n{half}:')
        print(f'  {"motif":24} {"cases":>5} {"found":>5} {"recall":>7}   {"claims":>6} {"wrong":>5} {"precision":>9}')
        for (h, label), (cases, hit, claims, wrong) in sorted(found.items()):
            if h != half:
                continue
            recall = f'{100 * hit / cases:.0f} %' if cases else '-'
            precision = f'{100 * (claims - wrong) / claims:.0f} %' if claims else '-'
            print(f'  {label:24} {cases:5} {hit:5} {recall:>7}   {claims:6} {wrong:5} {precision:>9}')
    print('\nmate patterns named on the mate problems and other positions not named for one:',
          ', '.join(f'{k} {v}' for k, v in sorted(unnamed.items())) or 'none')


if __name__ == '__main__':
    main()
