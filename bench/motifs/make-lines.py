#!/usr/bin/env python3
"""Writes lines.tsv: for each themed position of positions/, its theme and the
line the motif reader is measured on.

The lichess practice positions get Stockfish's principal variation (depth 22,
one thread, hash cleared), as a review would hold it, and a second row with
the study's own solution where it gives one; the mate problems keep their
published solution. The table is kept in the repository so the measure does
not need an engine; a position already in it keeps its line, so a run after
adding positions searches only the new ones.

    bench/motifs/make-lines.py [--engine /usr/games/stockfish] [--jobs 14]
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
# The half-move that led to a position and what it took, where the study's text
# names it and the motif depends on it (the recapture an intermediate move delays).
LAST = {'Lichess Practice: Zwischenzug: Zwischenzug': 'f4b8 n',
        'Lichess Practice: Zwischenzug: Zwischenschach': 'd2b4 n'}


def games(path):
    text = path.read_text(encoding='utf-8', errors='replace')
    for block in re.split(r'\n\s*\n(?=\[)', text):
        tags = dict(re.findall(r'\[(\w+) "([^"]*)"\]', block))
        if 'FEN' not in tags:
            continue
        body = re.sub(r'\[[^\]]*\]', '', block)
        body = re.sub(r'\{[^}]*\}', '', body)
        body = re.sub(r'\([^)]*\)', '', body)
        moves = [w for w in body.split() if not re.match(r'^(\d+\.+|\*|1-0|0-1|1/2-1/2)$', w)]
        moves = [re.sub(r'^\d+\.+', '', w) for w in moves]
        yield tags, [m for m in moves if m]


def engine_line(engine, fen):
    p = subprocess.Popen([engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    p.stdin.write(f'uci\nsetoption name Threads value 1\nucinewgame\nposition fen {fen}\ngo depth 22\n')
    p.stdin.flush()
    pv = []
    for line in p.stdout:
        if line.startswith('bestmove'):
            break
        if ' pv ' in line and ' upperbound ' not in line and ' lowerbound ' not in line:
            pv = line.split(' pv ', 1)[1].split()
    p.stdin.write('quit\n')
    p.stdin.close()
    p.wait()
    return pv


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--engine', default='/usr/games/stockfish')
    ap.add_argument('--jobs', type=int, default=14)
    args = ap.parse_args()
    rows = []
    for path in sorted((HERE / 'positions').glob('*.pgn')):
        for k, (tags, solution) in enumerate(games(path)):
            theme = tags.get('Event', '?') if path.name.startswith('lichess') else tags.get('Termination', '?')
            rows.append([path.name, k + 1, theme, tags['FEN'], solution])
    known = {}
    table = HERE / 'lines.tsv'
    if table.exists():
        for row in table.read_text(encoding='utf-8').splitlines()[1:]:
            f = row.split('\t')
            if f[4] == 'engine':
                known[(f[0], int(f[1]))] = f[5].split()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(engine_line, args.engine, r[3])
                   if r[0].startswith('lichess') and (r[0], r[1]) not in known else None for r in rows]
        lines = [f.result() if f else known.get((r[0], r[1])) for r, f in zip(rows, futures)]
    with open(HERE / 'lines.tsv', 'w', encoding='utf-8') as out:
        out.write('file\tnumber\ttheme\tfen\tsource\tline\tlast\n')
        for r, pv in zip(rows, lines):
            last = LAST.get(r[2], '')
            # A practice position is read on the engine's line, and on the study's solution where it has one.
            for source, line in (('engine', pv), ('solution', r[4])):
                if line:
                    out.write(f'{r[0]}\t{r[1]}\t{r[2]}\t{r[3]}\t{source}\t{" ".join(line)}\t{last}\n')
    print(f'{len(rows)} positions written to {HERE / "lines.tsv"}')


if __name__ == '__main__':
    main()
