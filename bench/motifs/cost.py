#!/usr/bin/env python3
"""What reading the motifs costs a review: every analysed half-move of the
benchmark's games has its three lines read (the move's own, the reply, the
best line) as a review reads them; prints the time a half-move of the game.

    bench/motifs/cost.py [--budget 280000] [--set all] [--jobs 14]
"""
import argparse
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'verdicts'))
import consensus  # noqa: E402
import contradictions  # noqa: E402
import material  # noqa: E402


def fen(board, white):
    rows = []
    for rank in range(8, 0, -1):
        row, empty = '', 0
        for f in 'abcdefgh':
            p = board.get(f + str(rank))
            if p:
                row += (str(empty) if empty else '') + p
                empty = 0
            else:
                empty += 1
        rows.append(row + (str(empty) if empty else ''))
    return '/'.join(rows) + (' w' if white else ' b') + ' - - 0 1'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--cli', default=str(consensus.ROOT / 'build/src/cli/ladyevid-cli'))
    ap.add_argument('--tool', default=str(consensus.ROOT / 'build/bench/ladyevid-motif-bench'))
    ap.add_argument('--budget', default='280000')
    ap.add_argument('--set', default='all', choices=sorted(consensus.SETS))
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--cache', default=str(consensus.ROOT / 'build/verdict-reviews'))
    args = ap.parse_args()
    args.nodes = [args.budget]
    docs = consensus.reviews(args, consensus.SETS[args.set], 'ru')
    feed, half_moves = [], 0
    for doc in docs.values():
        boards = contradictions.replay(doc)
        for i, m in enumerate(doc['moves']):
            half_moves += 1
            white = m['side'] == 'white'
            expected = [e['coord'] for e in m.get('expected') or []]
            feed.append(f'{fen(boards[i], white)}\t{" ".join([m["coord"]] + expected)}')
            feed.append(f'{fen(material.play(boards[i], m["coord"]), not white)}\t{" ".join(expected)}')
            better = (m.get('better') or {}).get('coords')
            if better:
                feed.append(f'{fen(boards[i], white)}\t{" ".join(better)}')
    p = subprocess.run([args.tool], input='\n'.join(feed) + '\n', capture_output=True, text=True, check=True)
    line_half_moves, per = p.stderr.split(':')[1].split('half-moves')[0].strip(), float(p.stderr.split(',')[1].split('ms')[0])
    total = per * int(line_half_moves)
    print(f'{half_moves} half-moves of {len(docs)} games, {line_half_moves} half-moves of their lines read: '
          f'{total / half_moves:.3f} ms a half-move of the game ({per:.4f} ms a half-move of a line)')


if __name__ == '__main__':
    main()
