#!/usr/bin/env python3
"""Computes the reference the verdict benchmark compares reviews against.

For every half-move of every game in games/: Stockfish searches the position
before the move to a fixed depth with one line, then (when its choice is not
the played move) the played move alone with `searchmoves`, to the same depth.
The reference keeps the best score and the played move's score, both from the
mover's side (a mate is +-32000, as the review keeps it).

Made with (about 15 minutes on two cores):
    bench/verdicts/make-reference.py --depth 20 --jobs 2 > bench/verdicts/reference.tsv
A game added later: its rows only, appended:
    bench/verdicts/make-reference.py --depth 20 --no-header GAME.pgn >> bench/verdicts/reference.tsv
Chosen half-moves only, each in an engine of its own (GAME<tab>PLY per line,
as `consensus.py --needs` prints them), for a deeper second reference:
    bench/verdicts/make-reference.py --depth 24 --jobs 14 --plies NEEDS.tsv > bench/verdicts/reference-depth24.tsv
Needs Debian's stockfish and pgn-extract.
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
MATE = 32000


def uci_moves(pgn):
    text = subprocess.run(['/usr/games/pgn-extract', '-s', '-Wuci', str(pgn)], check=True,
                          capture_output=True, text=True).stdout
    words = ' '.join(l for l in text.splitlines() if not l.startswith('[')).split()
    return [w for w in words if w not in ('1-0', '0-1', '1/2-1/2', '*')]


class Engine:
    def __init__(self, path, hash_mb):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.send('uci')
        self.until('uciok')
        self.send(f'setoption name Hash value {hash_mb}')
        self.send('setoption name Threads value 1')

    def send(self, line):
        self.p.stdin.write(line + '\n')
        self.p.stdin.flush()

    def until(self, word):
        lines = []
        for line in self.p.stdout:
            lines.append(line.strip())
            if line.startswith(word):
                return lines
        raise RuntimeError('the engine ended')

    def search(self, moves, depth, only=None, go=None):
        """(depth, score, first move) of the deepest finished report of `go depth DEPTH` (or of `go GO`)."""
        self.send('position startpos' + (' moves ' + ' '.join(moves) if moves else ''))
        self.send('isready')
        self.until('readyok')
        self.send(f'go {go or f"depth {depth}"}' + (f' searchmoves {only}' if only else ''))
        best = None
        for line in self.until('bestmove'):
            m = re.search(r'\bdepth (\d+)\b.*\bscore (cp|mate) (-?\d+)(.*)\bpv (\S+)', line)
            if not m or 'bound' in m.group(4):
                continue
            value = int(m.group(3))
            score = value if m.group(2) == 'cp' else (MATE if value > 0 else -MATE)
            best = (int(m.group(1)), score, m.group(5))
        return best

    def close(self):
        self.send('quit')
        self.p.wait()


def row(engine, pgn, moves, ply, depth):
    """The reference's row of half-move ply + 1 (0-based ply)."""
    played = moves[ply]
    d, best, best_move = engine.search(moves[:ply], depth)
    own = best if best_move == played else engine.search(moves[:ply], depth, played)[1]
    return f'{pgn.name}\t{ply + 1}\t{played}\t{best_move}\t{best}\t{own}\t{d}'


def game_rows(pgn, depth, engine_path, hash_mb, plies=None):
    moves = uci_moves(pgn)
    engine = Engine(engine_path, hash_mb)
    engine.send('ucinewgame')
    rows = [row(engine, pgn, moves, ply, depth) for ply in (plies if plies is not None else range(len(moves)))]
    engine.close()
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--depth', type=int, default=20)
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--hash', type=int, default=128)
    ap.add_argument('--engine', default='/usr/games/stockfish')
    ap.add_argument('--no-header', action='store_true')
    ap.add_argument('--plies', help='a file of GAME<tab>PLY lines: only these half-moves')
    ap.add_argument('games', nargs='*', help='names of files in games/ (all when none)')
    args = ap.parse_args()
    games = [HERE / 'games' / g for g in args.games] or sorted((HERE / 'games').glob('*.pgn'))
    # One task per game, or per chosen half-move (0-based) in a fresh engine.
    tasks = [(g, None) for g in games]
    if args.plies:
        pairs = [l.split('\t') for l in pathlib.Path(args.plies).read_text().splitlines() if l.strip()]
        tasks = [(HERE / 'games' / g, [int(p) - 1]) for g, p in pairs]
    if not args.no_header:
        print('game\tply\tplayed\tbest_move\tbest\tplayed_score\tdepth')
    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        for rows in pool.map(game_rows, [g for g, _ in tasks], [args.depth] * len(tasks), [args.engine] * len(tasks),
                             [args.hash] * len(tasks), [p for _, p in tasks]):
            print('\n'.join(rows), flush=True)


if __name__ == '__main__':
    sys.exit(main())
