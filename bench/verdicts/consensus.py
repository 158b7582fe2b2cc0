#!/usr/bin/env python3
"""Verdicts judged where deep references agree: recall, precision, gross errors, stability.

One reference disagrees with itself one depth deeper at the rules' edges, so
scoring a review against it alone punishes verdicts no analysis can make
surely. Here a half-move is judged only where the references at depth 20
(reference.tsv) and 24 (reference-depth24.tsv, made for the half-moves that
can be a mistake) agree with a band of BAND cp:
  - a clear mistake is "?" or worse at every depth even with the loss BAND
    lower and the scores BAND kinder;
  - clearly sound is no mark at every depth even with the loss BAND higher
    and the scores BAND harsher;
  - everything else is an edge and is not scored, nor is a "???" where the
    reference's best score is -140 or less (it cannot rank mates by distance).
Recall: clear mistakes the review marks "?", "??" or "???" / clear mistakes.
Precision: 1 - marks "?" or worse on clearly sound moves / all marks "?" or worse.
Gross: a "??"/"???" on a clearly sound move that loses at most 40 cp at every
depth, or a clear "??" left without any mark. Stability: the share of
half-moves whose class (none, "?!", "?", "??"/"???") differs between two
budgets by one class, and by two or more. Missed chances ("✕") are wrong
where the opponent's move was clearly sound or this move keeps the gain (loses
at most 90 cp at every depth).

Reviews are made with the command-line program, one engine each, several
games at a time, and kept in --cache by budget and by the program's build, so
that a second reading costs nothing.

    bench/verdicts/consensus.py [--budgets 140000,280000,840000] [--jobs 14] [--set all|held-out|...]
    bench/verdicts/consensus.py --budgets 500ms,1000ms,3000ms   # times per half-move instead of nodes
    bench/verdicts/consensus.py --needs > NEEDS.tsv   # half-moves the deeper reference must hold
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import subprocess
import sys

import verdicts

HERE = verdicts.HERE
ROOT = verdicts.ROOT
BAND = 20
MISSED = 50
# Games never used to choose anything in the review: club players, a bullet game, weakened engines.
FAST = sorted(p.name for p in (HERE / 'games').glob('fast-*.pgn'))
WEAK = sorted(p.name for p in (HERE / 'games').glob('weak-*.pgn'))
# Rated lichess games of club players (1081-1981), the odd-numbered half of a public set; what the praise
# rules were chosen on (the even-numbered half is kept outside the project).
CLUB_LICHESS = sorted(p.name for p in (HERE / 'games').glob('club-lichess-*.pgn'))
SETS = {'masters': verdicts.TUNE + verdicts.CHECK, 'club': verdicts.CLUB, 'club-lichess': CLUB_LICHESS, 'fast': FAST,
        'weak': WEAK}
SETS['held-out'] = SETS['club'] + FAST + WEAK
SETS['all'] = SETS['masters'] + SETS['club-lichess'] + SETS['held-out']


def rule_class(loss, own, best):
    """The class the review's rules give: 3 "??", 2 "?", 1 "?!", 0 none."""
    if best <= -140:
        return 0
    if loss > 140 and own < 40:
        return 3
    if loss > 90 and own < 140:
        return 2
    return 1 if loss > 40 and own < 140 else 0


def read_rows(path):
    rows = {}
    if not pathlib.Path(path).exists():
        return rows
    for line in pathlib.Path(path).read_text().splitlines():
        if line.startswith('game\t') or not line.strip():
            continue
        game, ply, played, best_move, best, own, depth = line.split('\t')
        rows[game, int(ply)] = {'played': played, 'best': int(best), 'own': int(own)}
    return rows


def references():
    return [read_rows(HERE / 'reference.tsv'), read_rows(HERE / 'reference-depth24.tsv')]


def judged(refs, key):
    """'mistake', 'blunder' (a clear "??"), 'sound', 'edge' or 'lost' for one half-move."""
    rows = [r[key] for r in refs if key in r]
    if not rows:
        return 'edge'
    if any(r['best'] <= -140 for r in rows):
        return 'lost'
    kind = lambda r, d: rule_class(r['best'] - r['own'] + d, r['own'] - d, r['best'] + d)
    if all(kind(r, -BAND) >= 2 for r in rows):
        return 'blunder' if all(kind(r, -BAND) == 3 for r in rows) else 'mistake'
    if all(kind(r, +BAND) == 0 for r in rows):
        return 'sound'
    return 'edge'


def losses(refs, key):
    return [max(-1000, min(1000, r[key]['best'])) - max(-1000, min(1000, r[key]['own'])) for r in refs if key in r]


def quality(marks):
    return next((m for m in reversed(marks) if 1 <= m <= 9), 0)


def review_class(marks):
    q = quality(marks)
    return 3 if q in (4, 9) else 2 if q == 2 else 1 if q == 6 else 0


def build_id(cli):
    return hashlib.sha1(pathlib.Path(cli).read_bytes()).hexdigest()[:12]


def budget_options(budget):
    """The command line of a budget: '140000' nodes, or '500ms' of time, per half-move."""
    return ['--movetime', budget[:-2]] if budget.endswith('ms') else ['--nodes', budget]


def budget_name(budget):
    return f'{budget[:-2]:>6} ms' if budget.endswith('ms') else f'{budget:>8} nodes'


def saved_review_path(cache, game, nodes, lang):
    """Where the review of `game` is kept as a saved review, beside its JSON, in the build's cache folder."""
    return pathlib.Path(cache) / f'{nodes}-{lang}' / (game + '.ladyevid')


def review(cli, cache, game, nodes, lang='ru'):
    """The review's JSON, made once: in `lang`, run from the data folder so that its rules file gives every
    half-move its commentary. The review is saved beside it, for the reports made from it."""
    path = pathlib.Path(cache) / f'{nodes}-{lang}' / (game + '.json')
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        saved = saved_review_path(cache, game, nodes, lang)
        out = subprocess.run([cli, '--json', '--jobs', '1', *budget_options(nodes), '--no-db', '--save-review', str(saved),
                              str(HERE / 'games' / game)],
                             check=True, capture_output=True, text=True, env=dict(os.environ, LADYEVID_LANG=lang),
                             cwd=ROOT / 'data').stdout
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(out)
    return json.loads(path.read_text())


def reviews(args, games, lang='ru'):
    """{(game, budget): JSON} of every game at every budget of args.nodes, made args.jobs at a time."""
    cache = pathlib.Path(args.cache) / build_id(args.cli)
    args.build_cache = cache  # where the reviews of this build are kept, for what is made from them
    tasks = [(g, n) for n in args.nodes for g in games]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        docs = list(pool.map(lambda t: review(args.cli, cache, *t, lang), tasks))
    return {t: d for t, d in zip(tasks, docs)}


def figures(refs, docs, games, nodes):
    c = collections.Counter()
    wrong = []
    for game in games:
        moves = docs[game, nodes]['moves']
        for ply, move in enumerate(moves, 1):
            key = (game, ply)
            verdict, cls = judged(refs, key), review_class(move['marks'])
            flagged = cls >= 2
            c['flags'] += flagged and verdict != 'lost'
            if verdict in ('mistake', 'blunder'):
                c['clear'] += 1
                c['found'] += flagged
                if not flagged:
                    wrong.append(f'-{game}:{move["label"]}')
            if verdict == 'sound' and flagged:
                c['false'] += 1
                wrong.append(f'+{game}:{move["label"]}')
            if (verdict == 'sound' and cls == 3 and all(l <= 40 for l in losses(refs, key))) or (verdict == 'blunder' and cls == 0):
                c['gross'] += 1
                wrong.append(f'!{game}:{move["label"]}')
            if MISSED in move['marks']:
                c['missed'] += 1
                previous = judged(refs, (game, ply - 1))
                keeps = all(l <= 90 for l in losses(refs, key))
                c['missed wrong'] += previous == 'sound' or keeps
    return c, wrong


def stability(docs, games, a, b):
    c = collections.Counter()
    for game in games:
        for x, y in zip(docs[game, a]['moves'], docs[game, b]['moves']):
            step = abs(review_class(x['marks']) - review_class(y['marks']))
            c['moves'] += 1
            c['one'] += step == 1
            c['two'] += step >= 2
    return c


def praise(refs, docs, games, nodes):
    """The reviews' "!" and "!!" against the deepest reference holding the half-move: not the best (more than
    10 cp below it, or a slower mate), or in a decided position (the mover's best at +5.00 or a mate)."""
    c = collections.Counter()
    for game in games:
        for ply, move in enumerate(docs[game, nodes]['moves'], 1):
            c['moves'] += 1
            q = quality(move['marks'])
            if q not in (1, 3):
                continue
            c['praise'] += 1
            c['brilliant'] += q == 3
            row = next((r[game, ply] for r in reversed(refs) if (game, ply) in r), None)
            if row is None:
                c['unknown'] += 1
                continue
            c['not best'] += row['best'] - row['own'] > 10
            c['decided'] += row['best'] >= 500
    return c


def needs(refs, docs, games):
    """The half-moves a deeper reference must hold: "?!" or worse by depth 20, "?" or worse, a miss, "!" or "!!"
    by any review."""
    wanted = []
    for game in games:
        for (g, ply), r in sorted(refs[0].items()):
            if g != game:
                continue
            by_reference = rule_class(r['best'] - r['own'], r['own'], r['best']) >= 1
            by_review = any(review_class(d['moves'][ply - 1]['marks']) >= 2 or MISSED in d['moves'][ply - 1]['marks']
                            or quality(d['moves'][ply - 1]['marks']) in (1, 3)
                            for (dg, _), d in docs.items() if dg == game and ply <= len(d['moves']))
            if by_reference or by_review:
                wanted.append(f'{game}\t{ply}')
    return wanted


def percent(part, whole):
    return f'{100 * part / max(1, whole):.1f} %'


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--cli', default=str(ROOT / 'build/src/cli/ladyevid-cli'))
    ap.add_argument('--budgets', '--nodes', dest='nodes', default='140000,280000,840000',
                    help='the budgets per half-move: node counts, or times such as 500ms')
    ap.add_argument('--jobs', type=int, default=2, help='reviews at a time')
    ap.add_argument('--cache', default=str(ROOT / 'build/verdict-reviews'))
    ap.add_argument('--set', default='all', choices=sorted(SETS))
    ap.add_argument('--needs', action='store_true', help='print the half-moves the depth-24 reference must hold')
    ap.add_argument('--list', action='store_true', help='print each misjudged half-move')
    args = ap.parse_args()
    args.nodes = args.nodes.split(',')
    games = SETS[args.set]
    refs = references()
    docs = reviews(args, games)
    if args.needs:
        print('\n'.join(needs(refs, docs, games)))
        return 0
    sets = [s for s in ('masters', 'club', 'club-lichess', 'fast', 'weak', 'held-out') if set(SETS[s]) <= set(games)]
    print(f'consensus of depths 20 and 24 (band {BAND} cp); depth-24 rows: {len(refs[1])}')
    for nodes in args.nodes:
        for name in sets:
            c, wrong = figures(refs, docs, SETS[name], nodes)
            print(f'{budget_name(nodes)}  {name:9} clear mistakes {c["clear"]:3}  recall {percent(c["found"], c["clear"]):>7} ({c["found"]}/{c["clear"]})'
                  f'  precision {percent(c["flags"] - c["false"], c["flags"]):>7} ({c["false"]} of {c["flags"]})  gross {c["gross"]}'
                  f'  misses {c["missed"]} (wrong {c["missed wrong"]})')
            p = praise(refs, docs, SETS[name], nodes)
            print(f'{"":16}{"":9} praise: "!" and "!!" {p["praise"]} ({100 * p["praise"] / max(1, p["moves"]):.1f} per 100 half-moves),'
                  f' "!!" {p["brilliant"]}; not the best {p["not best"]}, in a decided game {p["decided"]}, no reference {p["unknown"]}')
            if args.list and wrong and name != 'held-out':
                print('        ' + ' '.join(wrong))
    for a, b in zip(args.nodes, args.nodes[1:]):
        s = stability(docs, games, a, b)
        print(f'stability {budget_name(a).strip()} -> {budget_name(b).strip()}: one class {percent(s["one"], s["moves"])}, two or more {percent(s["two"], s["moves"])} ({s["two"]} of {s["moves"]})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
