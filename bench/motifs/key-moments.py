#!/usr/bin/env python3
"""What the key moments of the benchmark's games say of why: for each
mistake (?!, ?, ??, ???), missed chance and !!, whether the commentary names
a tactic of its lines, or the material the line wins, or neither, and when it
says neither whether the line shows either (it should not).

Material is counted as the commentary counts it, from before the exchange the
move belongs to: the move's own line losing, or the better line winning.
Reads the reviews consensus.py makes and keeps (the same cache), at one budget.

    bench/motifs/key-moments.py [--budget 280000] [--set all] [--lang ru|en] [--jobs 14] [--list]
"""
import argparse
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'verdicts'))
import consensus  # noqa: E402
import contradictions  # noqa: E402

FRAMES = {'ru': ('Теперь возможно', 'В лучшем варианте есть', 'Идея хода'),
          'en': ('This allows', 'The better line has', 'The idea is')}
MATERIAL = {'ru': ('материал', 'пешк', 'мат'), 'en': ('material', 'pawn', 'mate')}
TACTICS = {'hangingPiece', 'fork', 'pin', 'skewer', 'discoveredCheck', 'discoveredAttack', 'doubleCheck', 'deflection',
           'attraction', 'removingDefender', 'overloadedPiece', 'trappedPiece', 'intermediateMove', 'promotion',
           'underpromotion'}


def lines_read(m):
    """The lines whose tactic the commentary of this key moment speaks of."""
    quality = consensus.quality(m['marks'])
    lines = set()
    if quality in (2, 4, 6, 9):
        lines |= {'answer', 'better'}
    if consensus.MISSED in m['marks']:
        lines.add('better')
    if quality in (1, 3):
        lines.add('own')
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--cli', default=str(consensus.ROOT / 'build/src/cli/ladyevid-cli'))
    ap.add_argument('--budget', default='280000')
    ap.add_argument('--set', default='all', choices=sorted(consensus.SETS))
    ap.add_argument('--lang', default='ru', choices=sorted(FRAMES))
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--cache', default=str(consensus.ROOT / 'build/verdict-reviews'))
    ap.add_argument('--list', action='store_true', help='print the key moments that say neither')
    args = ap.parse_args()
    args.nodes = [args.budget]
    docs = consensus.reviews(args, consensus.SETS[args.set], args.lang)
    count = collections.Counter()
    kinds = collections.Counter()
    for (game, _), doc in sorted(docs.items()):
        boards = contradictions.replay(doc)
        for i, m in enumerate(doc['moves']):
            lines = lines_read(m)
            if not lines:
                continue
            count['key moments'] += 1
            text = m.get('commentary') or ''
            motifs = [x for x in m.get('motifs') or [] if x['line'] in lines]
            shown = [x for x in motifs if x['kind'] in TACTICS and x['ply'] <= 2 and (x['kind'] != 'hangingPiece' or x['ply'] == 0)]
            # Material as the commentary counts it: from before the exchange the move belongs to.
            own = [m['coord']] + [e['coord'] for e in m.get('expected') or []]
            better = (m.get('better') or {}).get('coords') or []
            loses = contradictions.line_material(boards, doc['moves'], i, own)[0] < 0
            wins = bool(better) and 'better' in lines and contradictions.line_material(boards, doc['moves'], i, better)[0] > 0
            mates = any(x['kind'] == 'mate' for x in motifs)
            material = loses or wins or mates
            if any(f in text for f in FRAMES[args.lang]):
                count['a tactic named'] += 1
                kinds[shown[0]['kind'] if shown else '?'] += 1
            elif any(w in text for w in MATERIAL[args.lang]):
                count['material or mate named'] += 1
            elif shown:
                count['neither, though the line shows a tactic'] += 1
            elif material:
                count['neither, though the line wins material'] += 1
                if args.list:
                    print(f'  {game} {m["label"]}: {text}')
            else:
                count['neither, and the line shows neither'] += 1
    total = count['key moments']
    print(f'{consensus.budget_name(args.budget)}, {args.set}, {args.lang}: {total} key moments')
    for key in ('a tactic named', 'material or mate named', 'neither, and the line shows neither',
                'neither, though the line wins material', 'neither, though the line shows a tactic'):
        print(f'  {key:42} {count[key]:5}  {100 * count[key] / max(1, total):5.1f} %')
    print('  tactics named: ' + ', '.join(f'{k} {v}' for k, v in kinds.most_common()))


if __name__ == '__main__':
    main()
