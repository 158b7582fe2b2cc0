#!/usr/bin/env python3
"""The bar a review's verdicts are measured against: a single-line analysis.

Every position of every game of games/ is searched once with one line
(MultiPV 1) at the given budget, in order, on one engine per game, as the big
game-analysis servers do; a move's loss is the best score of the position
before it minus the negated best score of the position after it, and a move
that is the engine's own first choice loses nothing. The flags are classified
by the review's quality rules and compared with reference.tsv exactly as
verdicts.py compares a review, so the two scripts' figures stand side by side.

    bench/verdicts/single-line.py [--nodes N | --movetime MS] [--jobs K] [--set tune|check|masters|club|all] [GAME.pgn ...]
"""
import argparse
import concurrent.futures
import importlib.util
import pathlib
import sys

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


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--nodes', type=int, default=280000)
    ap.add_argument('--movetime', type=int, default=0)
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--engine', default='/usr/games/stockfish')
    ap.add_argument('--set', default='all', choices=sorted(verdicts.SETS))
    ap.add_argument('games', nargs='*', help='games of games/ (default: the set)')
    args = ap.parse_args()
    go = f'movetime {args.movetime}' if args.movetime else f'nodes {args.nodes}'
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
