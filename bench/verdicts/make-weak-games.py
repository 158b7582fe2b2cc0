#!/usr/bin/env python3
"""Plays games between weakened engines, for the verdict benchmark's held-out part.

Club and amateur games with a public source that can be read without a
network are few, and masters' games hold too few clear mistakes to measure a
review's recall on. Stockfish at a low "Skill Level" (it then picks among its
weaker candidates on purpose) makes the mistakes of a club player: pieces left
hanging, a tactic missed, an endgame thrown away. The games are written once
and kept in games/ (weak-*.pgn); their play is random, so a second run gives
other games.

    bench/verdicts/make-weak-games.py --games 8 --first 1   # weak-01.pgn ... weak-08.pgn
Needs Debian's stockfish and pgn-extract.
"""
import argparse
import importlib.util
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location('make_reference', HERE / 'make-reference.py')
make_reference = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_reference)
Engine = make_reference.Engine


def play(skills, movetime, max_plies):
    engines = [Engine('/usr/games/stockfish', 16) for _ in skills]
    for engine, skill in zip(engines, skills):
        engine.send(f'setoption name Skill Level value {skill}')
        engine.send('ucinewgame')
    moves = []
    while len(moves) < max_plies:
        engine = engines[len(moves) % 2]
        engine.send('position startpos' + (' moves ' + ' '.join(moves) if moves else ''))
        engine.send(f'go movetime {movetime}')
        best = engine.until('bestmove')[-1].split()[1]
        if best == '(none)':
            break
        moves.append(best)
    for engine in engines:
        engine.close()
    return moves


def write(path, number, skills, moves):
    tags = (f'[Event "Weakened engines"]\n[Site "make-weak-games.py"]\n[Round "{number}"]\n'
            f'[White "Stockfish, skill {skills[0]}"]\n[Black "Stockfish, skill {skills[1]}"]\n[Result "*"]\n\n')
    raw = tags + ' '.join(moves) + ' *\n'
    # pgn-extract writes the coordinates as standard algebraic moves and sets the result of a mate.
    san = subprocess.run(['/usr/games/pgn-extract', '-s', '--fixresulttags', '-w1000'], input=raw,
                         check=True, capture_output=True, text=True).stdout
    path.write_text(san)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--games', type=int, default=8)
    ap.add_argument('--first', type=int, default=1)
    ap.add_argument('--movetime', type=int, default=100)
    ap.add_argument('--max-plies', type=int, default=140)
    args = ap.parse_args()
    for number in range(args.first, args.first + args.games):
        # Skills 2 to 6 on both sides: sometimes even, sometimes one side clearly weaker.
        skills = (2 + number % 5, 2 + (number * 3) % 5)
        moves = play(skills, args.movetime, args.max_plies)
        write(HERE / 'games' / f'weak-{number:02}.pgn', number, skills, moves)
        print(f'weak-{number:02}.pgn: {len(moves)} half-moves, skills {skills}', flush=True)


if __name__ == '__main__':
    sys.exit(main())
