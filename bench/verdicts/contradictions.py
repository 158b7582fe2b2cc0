#!/usr/bin/env python3
"""Finds words of a review that contradict its marks or its numbers.

Reads the JSON of the benchmark's games at each budget (made and kept by
consensus.py, in the chosen language, with the rules file of the data
folder, so that every half-move has its commentary) and checks each claim against the numbers it
speaks of:
  loss   a listed move's loss is not its distance below the position's best;
  best   "the best move in the position" said of a move that scores below the best;
  mark   a mark its own loss or score rules out ("?" losing 90 or less,
         "!!" losing anything, in a lost position, or taking back a capture);
  mate   a mating move said to win material, or a mate said of a move that does not mate;
  miss   a missed chance after a move that was no mistake, or losing 90 or less.
Prints the count of each kind per budget and the first cases of each.

    bench/verdicts/contradictions.py [--budgets 140000,280000,840000] [--jobs 14] [--set all] [--lang ru|en]
"""
import argparse
import collections
import sys

import consensus

WORDS = {
    'ru': {'best': 'Это лучший ход в данной позиции!', 'mate': 'Мат!', 'material': 'материал'},
    'en': {'best': 'This is the best move in the position!', 'mate': 'Checkmate!', 'material': 'material'},
}
# The rules' thresholds: the loss a mark needs more than.
MARK_LOSS = {6: 40, 2: 90, 4: 140, 9: 140}


def target(coord):
    return coord[2:4]


def says_best(node, words):
    return any(c.get('text') == words['best'] for c in node.get('children', []))


def tree_claims(doc, words):
    """(half-move, slot or None) of every move and alternative node that calls itself the best."""
    claims = []
    for top in doc['tree'].get('children', []):
        for node in top.get('children', []):
            if node.get('kind') != 'move':
                continue
            if says_best(node, words):
                claims.append((node['ref'], None))
            for group in node.get('children', []):
                if group.get('kind') == 'alternatives':
                    claims += [(node['ref'], alt['ref']) for alt in group.get('children', []) if says_best(alt, words)]
    return claims


def check(doc, words):
    found = collections.defaultdict(list)
    moves = doc['moves']
    for i, m in enumerate(moves):
        cands = m.get('candidates') or []
        if not cands:
            continue
        best = cands[0]['score']
        name = m['label']
        for c in cands + [m]:
            if c['loss'] != max(0, min(65535, best - c['score'])):
                found['loss'].append(f'{name}: {c["label"]} loses {c["loss"]}, {best - c["score"]} below the best')
        quality = consensus.quality(m['marks'])
        if quality in MARK_LOSS and m['loss'] <= MARK_LOSS[quality]:
            found['mark'].append(f'{name}: loses {m["loss"]}')
        previous = moves[i - 1] if i > 0 else None
        if quality in (1, 3) and m['loss'] > 0:
            found['mark'].append(f'{name}: loses {m["loss"]}')
        if quality == 3 and (m['score'] <= -140 or (previous and 'x' in previous['notation'] and 'x' in m['notation']
                                                      and target(previous['coord']) == target(m['coord']))):
            found['mark'].append(f'{name}: brilliant at {m["score"]} or taking back')
        text = m.get('commentary') or ''
        mates = m['notation'].endswith('#')
        if mates and words['material'] in text:
            found['mate'].append(f'{name}: {text}')
        if text.startswith(words['mate']) and not mates:
            found['mate'].append(f'{name}: {text}')
        if consensus.MISSED in m['marks']:
            if previous is None or consensus.quality(previous['marks']) not in (2, 4, 9) or m['loss'] <= 90:
                found['miss'].append(f'{name} after {previous["label"] if previous else "nothing"}, loses {m["loss"]}')
    for ply, slot in tree_claims(doc, words):
        m = moves[ply]
        cands = m.get('candidates') or []
        score = m['score'] if slot is None else cands[slot]['score']
        if cands and score < cands[0]['score']:
            found['best'].append(f'{m["label"]}: {"the move" if slot is None else cands[slot]["label"]} at {score} below {cands[0]["score"]}')
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--cli', default=str(consensus.ROOT / 'build/src/cli/ladyevid-cli'))
    ap.add_argument('--budgets', '--nodes', dest='nodes', default='140000,280000,840000',
                    help='the budgets per half-move: node counts, or times such as 500ms')
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--cache', default=str(consensus.ROOT / 'build/verdict-reviews'))
    ap.add_argument('--set', default='all', choices=sorted(consensus.SETS))
    ap.add_argument('--lang', default='ru', choices=sorted(WORDS))
    ap.add_argument('--show', type=int, default=3, help='cases shown of each kind')
    args = ap.parse_args()
    games = consensus.SETS[args.set]
    args.nodes = args.nodes.split(',')
    docs = consensus.reviews(args, games, args.lang)
    total = 0
    for n in args.nodes:
        found = collections.defaultdict(list)
        for (game, budget), doc in docs.items():
            if budget == n:
                for kind, cases in check(doc, WORDS[args.lang]).items():
                    found[kind] += [f'{game} {c}' for c in cases]
        counts = ', '.join(f'{k} {len(found[k])}' for k in ('loss', 'best', 'mark', 'mate', 'miss'))
        print(f'{consensus.budget_name(n)}: contradictions {sum(len(v) for v in found.values())} ({counts})')
        for kind, cases in found.items():
            for c in cases[:args.show]:
                print(f'    {kind}: {c}')
        total += sum(len(v) for v in found.values())
    return 1 if total else 0


if __name__ == '__main__':
    sys.exit(main())
