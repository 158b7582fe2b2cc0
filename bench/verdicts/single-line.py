#!/usr/bin/env python3
"""The bar a review's verdicts are measured against: a single-line analysis.

Every position of every game of games/ is searched once with one line
(MultiPV 1) at the given budget, in order, on one engine per game, as the big
game-analysis servers do; a move's loss is the best score of the position
before it minus the negated best score of the position after it, and a move
that is the engine's own first choice loses nothing. The flags are classified
by the review's quality rules and compared with reference.tsv exactly as
verdicts.py compares a review, so the two scripts' figures stand side by side.

With --consensus the flags are scored by consensus.py's rule instead (the
references at depths 20 and 24 where they agree), per set, by the review's
quality rules or (--rules lichess) by the big server's: the mover's winning
chances 2/(1+e^(-0.00368208 cp))-1, cp clamped to +-1000, dropping by 0.1,
0.2 or 0.3 make "?!", "?" or "??".

    bench/verdicts/single-line.py [--nodes N | --movetime MS] [--jobs K] [--set tune|check|masters|club|all] [GAME.pgn ...]
    bench/verdicts/single-line.py --consensus [--rules review|lichess] [--nodes N] [--jobs K] [--set all|club-lichess|...]
"""
import argparse
import concurrent.futures
import importlib.util
import math
import pathlib
import sys

import consensus
import verdicts

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location('make_reference', HERE / 'make-reference.py')
make_reference = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_reference)


def game_searches(game, go, engine_path):
    """(depth, score, first move) of every position of the game, the final one included."""
    moves = make_reference.uci_moves(HERE / 'games' / game)
    engine = make_reference.Engine(engine_path, 128)
    engine.send('ucinewgame')
    found = [engine.search(moves[:ply], 0, go=go) for ply in range(len(moves) + 1)]
    engine.close()
    return game, found


def winning_chances(cp):
    return 2 / (1 + math.exp(-0.00368208 * max(-1000, min(1000, cp)))) - 1


def quality_code(best, own, rules):
    """The quality mark's code (6 "?!", 2 "?", 4 "??", 0 none) of a move by the rules named."""
    if rules == 'lichess':
        drop = winning_chances(best) - winning_chances(own)
        return 4 if drop >= 0.3 else 2 if drop >= 0.2 else 6 if drop >= 0.1 else 0
    klass = consensus.rule_class(best - own, own, best)
    return {3: 4, 2: 2, 1: 6}.get(klass, 0)


def consensus_figures(args, games, go):
    """Recall, precision and gross of the single line by consensus.py's rule, per set."""
    refs = consensus.references()
    docs = {}
    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        for game, found in pool.map(game_searches, games, [go] * len(games), [args.engine] * len(games)):
            moves = make_reference.uci_moves(HERE / 'games' / game)
            marks = []
            for ply, played in enumerate(moves, 1):
                (depth, best, best_move), after = found[ply - 1], found[ply]
                own = best if best_move == played or after is None else -after[1]
                marks.append({'marks': [quality_code(best, own, args.rules)], 'label': f'{ply}'})
            docs[game, 'single'] = {'moves': marks}
    print(f'single line, go {go}, {args.rules} rules, consensus of depths 20 and 24')
    for name in ('masters', 'club', 'club-lichess', 'fast', 'weak', 'held-out'):
        if not set(consensus.SETS[name]) <= set(games):
            continue
        c, _ = consensus.figures(refs, docs, consensus.SETS[name], 'single')
        print(f'{name:12} clear mistakes {c["clear"]:3}  recall {consensus.percent(c["found"], c["clear"]):>7} ({c["found"]}/{c["clear"]})'
              f'  precision {consensus.percent(c["flags"] - c["false"], c["flags"]):>7} ({c["false"]} of {c["flags"]})  gross {c["gross"]}')


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--nodes', type=int, default=280000)
    ap.add_argument('--movetime', type=int, default=0)
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--engine', default='/usr/games/stockfish')
    ap.add_argument('--set', default='all', choices=sorted(set(verdicts.SETS) | set(consensus.SETS)))
    ap.add_argument('--consensus', action='store_true', help="score by consensus.py's rule, per set")
    ap.add_argument('--rules', default='review', choices=('review', 'lichess'))
    ap.add_argument('games', nargs='*', help='games of games/ (default: the set)')
    args = ap.parse_args()
    go = f'movetime {args.movetime}' if args.movetime else f'nodes {args.nodes}'
    if args.consensus:
        return consensus_figures(args, args.games or consensus.SETS[args.set], go)
    games = args.games or verdicts.SETS[args.set]
    ref = verdicts.reference()
    tally = verdicts.Tally()
    depths = []
    print(f'single line, go {go}')
    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        for game, found in pool.map(game_searches, games, [go] * len(games), [args.engine] * len(games)):
            wrong = []
            for ply, r in sorted(ref[game].items()):
                (depth, best, best_move), after = found[ply - 1], found[ply]
                # No line after a move: it mated (or stalemated), which the engine had chosen first anyway.
                own = best if best_move == r['played'] or after is None else -after[1]
                mistake_here = verdicts.is_mistake(best - own, own, best)
                if depth < 200:  # a forced move is reported at the engine's maximum depth
                    depths.append(depth)
                tally.add(mistake_here, r)
                if mistake_here != r['mistake']:
                    wrong.append(f'{"+" if mistake_here else "-"}{ply} {r["played"]} (loss {best - own} against {r["loss"]})')
            print(f'{game:36} ' + (', '.join(wrong) if wrong else 'agrees'))
    print(f'ALL {tally.figures("all")}  mean depth {sum(depths) / len(depths):.1f}')
    print(tally.sure_line())


if __name__ == '__main__':
    sys.exit(main())
