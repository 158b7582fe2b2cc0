#!/usr/bin/env python3
"""Verdict benchmark: how often the review's "?", "??" and "???" are right.

Reviews every game of games/ with the command-line program at a budget, and
compares its marks with reference.tsv (Stockfish at depth 20, one line, the
played move searched alone: see make-reference.py), classified by the
review's own quality rules, so that only the search differs:
    "??": loss > 140, played score < 40, best score > -140
    "?" : loss > 90,  played score < 140, best score > -140
A move counts as a mistake when the rules give "?" or "??"; the review flags
one when it marks "?", "??" or "???". The reference cannot judge the worst
of every move ("???": its score equals the last-listed move's), which needs
no best score above -140: a "???" where the reference's best score is -140 or
less is counted apart ("worst in a lost position"), not as a wrong flag. Prints recall and precision per game
set, also over the moves away from the rules' edges (whose verdict stays when
the reference's loss and scores move by BAND cp either way), the review's
mean depth of the played move's score, its wall time, the accuracy of each
side and the marks of 1. e4 and 1. d4.

    bench/verdicts/verdicts.py [--cli build/src/cli/ladyevid-cli] [--movetime MS | --nodes N]
                               [--search deep|broad] [--jobs K] [--set tune|check|masters|club|all] [GAME.pgn ...]
"""
import argparse
import collections
import json
import pathlib
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
# The games the scheme's shares were chosen on, and games kept apart to check them.
TUNE = ['fischer-byrne-1956.pgn', 'anderssen-kieseritzky-1851.pgn', 'anderssen-dufresne-1852.pgn',
        'fischer-spassky-1972-game6.pgn', 'morphy-opera-1858.pgn']
CHECK = ['kasparov-topalov-1999.pgn', 'deep-blue-kasparov-1997-game6.pgn', 'reti-tartakower-1910.pgn',
         'lasker-thomas-1912.pgn', 'steinitz-bardeleben-1895.pgn', 'legall-saint-brie-1750.pgn']
# Club-level games added after the scheme was chosen, never used to choose anything: a ten-year-old
# Carlsen and opponents rated 2050-2370 at Gausdal in 2001, whose mistakes are those of club players.
CLUB = sorted(p.name for p in (HERE / 'games').glob('troll-masters-2001-*.pgn'))
SETS = {'tune': TUNE, 'check': CHECK, 'club': CLUB, 'masters': TUNE + CHECK, 'all': TUNE + CHECK + CLUB}
FLAGS = {2: '?', 4: '??', 9: '???'}


# How far a loss or score of the reference may move at the next depth: where a
# move loses more than 40 cp, depth 20 and 21 differ by more in about one
# move of ten (agreement.py shows the two depths side by side).
BAND = 20


def is_mistake(loss, own, best):
    """The rules' "?" or "??", from the loss, the played move's score and the mover's best score."""
    return best > -140 and ((loss > 140 and own < 40) or (loss > 90 and own < 140))


def reference(path=HERE / 'reference.tsv'):
    rows = collections.defaultdict(dict)
    lines = [l for l in pathlib.Path(path).read_text().splitlines() if not l.startswith('game\t')]
    for line in lines:
        game, ply, played, best_move, best, own, depth = line.split('\t')
        best, own = int(best), int(own)
        loss = best - own
        mistake = is_mistake(loss, own, best)
        # The class the rules give: 2 "?"/"??", 1 "?!" (loss > 40, score < 140), 0 none.
        dubious = best > -140 and loss > 40 and own < 140
        # A verdict is sure when the loss and the scores BAND away either way give the same
        # one (a move is more of a mistake as its loss and the best score rise and its score falls).
        sure = is_mistake(loss + BAND, own - BAND, best + BAND) == is_mistake(loss - BAND, own + BAND, best - BAND)
        rows[game][int(ply)] = {'mistake': mistake, 'played': played, 'lost': best <= -140, 'sure': sure,
                                'class': 2 if mistake else 1 if dubious else 0,
                                'loss': max(-1000, min(1000, best)) - max(-1000, min(1000, own))}
    return rows


class Tally:
    """Recall and precision of flags against the reference's mistakes: over every
    half-move, and over those whose verdict is sure (away from the rules' edges)."""

    def __init__(self):
        self.c = collections.Counter()

    def add(self, flagged, r):
        for scope in ('all', 'sure') if r['sure'] else ('all',):
            self.c[scope, 'mistakes'] += r['mistake']
            self.c[scope, 'flagged'] += flagged
            self.c[scope, 'hit'] += flagged and r['mistake']
        self.c['edge'] += not r['sure']

    def figures(self, scope):
        hit, mistakes, flagged = (self.c[scope, k] for k in ('hit', 'mistakes', 'flagged'))
        return (f'recall {100 * hit / max(1, mistakes):.1f} % ({hit}/{mistakes})'
                f'  precision {100 * hit / max(1, flagged):.1f} % ({hit}/{flagged})')

    def sure_line(self):
        return (f'    away from the rules\' edges (the reference\'s loss and scores {BAND} cp either way give the same verdict;'
                f' {self.c["edge"]} half-moves at an edge left out): {self.figures("sure")}')


def review(cli, game, budget, search, jobs):
    command = [str(cli), '--json', '--search', search, '--jobs', str(jobs)] + budget + [str(HERE / 'games' / game)]
    start = time.monotonic()
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return json.loads(out), time.monotonic() - start


def quality(marks):
    return next((m for m in marks if 1 <= m <= 9), 0)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--cli', default=str(ROOT / 'build/src/cli/ladyevid-cli'))
    ap.add_argument('--movetime', type=int, default=1000)
    ap.add_argument('--nodes', type=int, default=0)
    ap.add_argument('--search', default='deep')
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--set', default='all', choices=sorted(SETS))
    ap.add_argument('games', nargs='*', help='games of games/ to review (default: the set)')
    args = ap.parse_args()
    budget = ['--nodes', str(args.nodes)] if args.nodes else ['--movetime', str(args.movetime)]
    games = args.games or SETS[args.set]
    ref = reference()
    totals = collections.Counter()
    tally = Tally()
    print(f'budget {" ".join(budget)}, search {args.search}, jobs {args.jobs}')
    for game in games:
        doc, wall = review(args.cli, game, budget, args.search, args.jobs)
        c = collections.Counter()
        game_tally = Tally()
        depths = []
        wrong = []
        for ply, move in enumerate(doc['moves'], 1):
            r = ref[game][ply]
            assert r['played'] == move['coord'], (game, ply, move['coord'])
            flagged = quality(move['marks']) in FLAGS
            own_class = 2 if flagged else 1 if quality(move['marks']) == 6 else 0
            c['one class'] += abs(own_class - r['class']) <= 1 and (flagged or r['mistake'])
            c['judged'] += flagged or r['mistake']
            capped = lambda cp: max(-1000, min(1000, cp))
            best = move['candidates'][0]['score'] if move['candidates'] else move['score']
            loss_error = capped(best) - capped(move['score']) - r['loss']
            c['loss error'] += abs(loss_error)
            c['loss bias'] += loss_error
            if flagged and quality(move['marks']) == 9 and r['lost']:
                c['lost'] += 1
                continue
            game_tally.add(flagged, r)
            if move['depth'] < 200:  # a forced move is reported at the engine's maximum depth
                depths.append(move['depth'])
            if flagged != r['mistake']:
                wrong.append(('+' if flagged else '-') + move['label'] +
                             f' (loss {capped(best) - capped(move["score"])} against {r["loss"]})')
        acc = doc.get('accuracy', {})
        print(f'{game:36} half-moves {len(doc["moves"]):3}  mistakes {game_tally.c["all", "mistakes"]:2}'
              f'  flagged {game_tally.c["all", "flagged"]:2}  right {game_tally.c["all", "hit"]:2}  ??? lost {c["lost"]}  depth {sum(depths) / len(depths):5.1f}  wall {wall:6.1f} s'
              f'  accuracy W {acc.get("white", {}).get("accuracy", 0):.1f} B {acc.get("black", {}).get("accuracy", 0):.1f}')
        if wrong:
            print('    differs (+ flagged only by the review, - missed; loss by the review against the reference): ' + ', '.join(wrong))
        first = doc['moves'][0]
        if first['coord'] in ('e2e4', 'd2d4') and quality(first['marks']):
            print(f'    1. {first["san"]} marked {quality(first["marks"])}')
        totals.update(c)
        tally.c.update(game_tally.c)
        totals['wall'] += wall
        totals['depth'] += sum(depths)
        totals['moves'] += len(doc['moves'])
        totals['searched'] += len(depths)
    print(f'ALL half-moves {totals["moves"]}  {tally.figures("all")}'
          f'  ??? in lost positions {totals["lost"]}  mean depth {totals["depth"] / totals["searched"]:.1f}  wall {totals["wall"]:.1f} s')
    print(f'    flags and mistakes within one class of the reference ("?!" next to "?"): '
          f'{100 * totals["one class"] / max(1, totals["judged"]):.1f} %;'
          f' loss against the reference: mean error {totals["loss error"] / totals["moves"]:.0f} cp,'
          f' mean bias {totals["loss bias"] / totals["moves"]:+.0f} cp (losses capped at 1000)')
    print(tally.sure_line())


if __name__ == '__main__':
    sys.exit(main())
