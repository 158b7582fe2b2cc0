#!/usr/bin/env python3
"""Finds words of a review that contradict its marks or its numbers.

Reads the JSON of the benchmark's games at each budget (made and kept by
consensus.py, in the chosen language, with the rules file of the data
folder, so that every half-move has its commentary), and the text report of
the same review, and checks each claim against the numbers it speaks of:
  loss        a listed move's loss is not its distance below the position's best;
  best        "the best move in the position" said of a move that scores below the best;
  mark        a mark its own loss or score rules out ("?" losing 90 or less,
              "!!" losing anything, in a lost position, or taking back a capture);
  mate        a mating move said to win material, or a mate said of a move that does not mate;
  miss        a missed chance after a move that was no mistake, or losing 90 or less;
  matecost    a loss in pawns shown for a half-move where the move or the best line mates;
  bothmate    "much stronger", "necessary", "stronger" or "only move" where the move reaches
              the same mate (or is mated as soon) as the line it is compared with;
  material    "wins material" or "the line wins material" where the line, counted from before
              the exchange the move belongs to (a recapture only takes back), ends with no more;
              "sacrifices" where the move's exchange gives nothing or the line wins it back;
              "a knight for a bishop" (or the other way) where the move's exchange is not that;
  combination "only at a great depth" for a move first at depth 1 or 2;
  precise     "X was more precise / stronger" where X scores no better than the move;
  evaluation  an evaluation mark that does not name the move's own score;
  initiative  the initiative given to a side that can resign;
  opening     the opening played well by a side with a mistake ("?" or worse) in it;
  tempting    "the tempting X would have been a mistake" where X loses 90 or less;
  letters     a mark written as the tree's letters F or E where people read;
  number      a move number written twice in a line ("12. Bxf7+ 12. ... Rxf7");
  checks      a move's label without the check or mate sign its notation has;
  missword    a missed chance the commentary does not speak of;
  motif       a tactic the JSON names that its line does not show (the piece is not taken, the
              forked pieces are not both attacked or none is lost, the pinned piece leaves the line).
Prints the count of each kind per budget and the first cases of each; exits 1 on any.

    bench/verdicts/contradictions.py [--budgets 140000,280000,840000] [--jobs 14] [--set all] [--lang ru|en]
"""
import argparse
import collections
import pathlib
import re
import subprocess
import sys

import consensus
import material

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'motifs'))
import motif_check  # noqa: E402

WORDS = {
    'ru': {'best': 'Это лучший ход в данной позиции!', 'mate': 'Мат!', 'material': 'материал',
           'wins': 'выигрывают материал', 'line wins': ' ведёт к выигрышу материала для ',
           'line loses': ' ведёт к потере материала для ',
           'sacrifices': 'жертвуют материал', 'knight for bishop': 'отдают коня за слона',
           'bishop for knight': 'отдают слона за коня', 'depth': 'лишь на большой глубине',
           'compare': ['Гораздо сильнее было ', 'Необходимо было ', 'Сильнее было ', 'Чуть точнее было '],
           'strong': ['Гораздо сильнее было ', 'Необходимо было ', 'Сильнее было '], 'only': 'Только так!',
           'tempting': r'заманчивое (.+?) было бы ошибкой', 'missed': 'Упущено', 'loss': 'потеря'},
    'en': {'best': 'This is the best move in the position!', 'mate': 'Checkmate!', 'material': 'material',
           'wins': 'wins material', 'line wins': ' wins material for ', 'line loses': ' loses material for ',
           'sacrifices': 'sacrifices material', 'knight for bishop': 'gives up a knight for a bishop',
           'bishop for knight': 'gives up a bishop for a knight', 'depth': 'at a great depth',
           'compare': ['Much stronger was ', ' was necessary', 'Stronger was ', ' was slightly more precise'],
           'strong': ['Much stronger was ', ' was necessary', 'Stronger was '], 'only': 'The only move!',
           'tempting': r'the tempting (.+?) would have been a mistake', 'missed': 'Missed', 'loss': 'loss'},
}
MATE = 32000
KINDS = ('loss', 'best', 'mark', 'mate', 'miss', 'matecost', 'bothmate', 'material', 'combination', 'precise',
         'evaluation', 'initiative', 'opening', 'tempting', 'letters', 'number', 'checks', 'missword', 'motif')
LETTER = re.compile(r'\d\. (?:\.\.\. )?\S+ [FE](?=[ .,;)]|$)')
DOUBLED = re.compile(r'(?<![\d.])(\d+)\. (?:\.\.\. )?\S+ \1\. ')
PAWNS = re.compile(r'\d[.,]\d\d')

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


def is_mate(move):
    return abs(move['score']) >= MATE


def mate_moves(move):
    return abs(move.get('mate') or 0)


def replay(doc):
    """The board before each half-move of the game."""
    board = material.from_fen(doc['startPosition'].split()[0])
    boards = []
    for m in doc['moves']:
        boards.append(board)
        board = material.play(board, m['coord'])
    return boards


def is_capture(board, coord):
    return coord[2:4] in board or (board.get(coord[:2], ' ') in 'Pp' and coord[0] != coord[2])


def line_material(boards, moves, i, coords):
    """(gain at the line's end, gain after the move's exchange, pieces each side lost in it, from the move), for
    the line `coords` played from half-move i, counted from before the captures it takes back."""
    board = boards[i]
    white = moves[i]['side'] == 'white'
    start = i
    if is_capture(board, coords[0]):
        while start > 0 and is_capture(boards[start - 1], moves[start - 1]['coord']):
            start -= 1
    begin = boards[start]
    at = material.play(board, coords[0])
    k = 1
    while k < len(coords) and is_capture(at, coords[k]):
        at = material.play(at, coords[k])
        k += 1
    exchange = material.balance(at, white) - material.balance(begin, white)

    def lost(upper):
        pieces = ''
        for p in 'QRBNP':
            p = p if upper else p.lower()
            pieces += p.upper() * max(0, list(begin.values()).count(p) - list(at.values()).count(p))
        return pieces
    mine, theirs = lost(white), lost(not white)
    for c in coords[k:]:
        at = material.play(at, c)
    return material.balance(at, white) - material.balance(begin, white), exchange, mine, theirs, start == i


def check_material(doc, words, boards, i, found):
    m = doc['moves'][i]
    text = m.get('commentary') or ''
    line = [m['coord']] + [e['coord'] for e in m.get('expected') or []]
    gain, exchange, mine, theirs, own = line_material(boards, doc['moves'], i, line)
    name = m['label']
    if (words['wins'] in text or words['line wins'] in text) and gain <= 0:
        found['material'].append(f'{name}: "wins material" with {gain:+d} from before the exchange')
    if words['line loses'] in text and gain >= 0:
        found['material'].append(f'{name}: "the line loses material" with {gain:+d} from before the exchange')
    if words['sacrifices'] in text and not (exchange < 0 and gain < 0):
        found['material'].append(f'{name}: "sacrifices" with {exchange:+d} in the exchange, {gain:+d} at the end')
    for phrase, given, got in (('knight for bishop', 'N', 'B'), ('bishop for knight', 'B', 'N')):
        if words[phrase] in text and not (own and mine == given and theirs == got):
            found['material'].append(f'{name}: "{phrase}" where the exchange is {mine or "-"} for {theirs or "-"}')


def check_motifs(m, boards, i, found):
    """Each motif the JSON claims, checked on the line it was read from."""
    white = m['side'] == 'white'
    expected = [e['coord'] for e in m.get('expected') or []]
    lines = {'own': (boards[i], white, [m['coord']] + expected),
             'answer': (material.play(boards[i], m['coord']), not white, expected),
             'better': (boards[i], white, (m.get('better') or {}).get('coords') or [])}
    for motif in m.get('motifs') or []:
        start, white_first, line = lines[motif['line']]
        wrong = motif_check.check_line(start, white_first, line, motif)
        if wrong:
            found['motif'].append(f'{m["label"]}: {motif["line"]} {motif["kind"]} at {motif.get("move")}: {wrong}')


def check(doc, words):
    found = collections.defaultdict(list)
    moves = doc['moves']
    boards = replay(doc)
    for i, m in enumerate(moves):
        cands = m.get('candidates') or []
        name = m['label']
        text = m.get('commentary') or ''
        for pattern, kind in ((LETTER, 'letters'), (DOUBLED, 'number')):
            if pattern.search(text):
                found[kind].append(f'{name}: {text}')
        san = m.get('san') or ''
        if san[-1:] in ('+', '#') and san[-1] not in m['label']:
            found['checks'].append(f'{name}: {san}')
        if consensus.MISSED in m['marks'] and words['missed'] not in text:
            found['missword'].append(f'{name}: {text}')
        marks = m['marks']
        side = 0 if m['side'] == 'white' else 1
        if (20 in marks and {37, 39, 41} & set(marks)) or (21 in marks and {36, 38, 40} & set(marks)):
            found['initiative'].append(f'{name}: {marks}')
        if {110 + side, 112 + side} & set(marks):
            if any(o['side'] == m['side'] and o['moveNo'] <= 10 and consensus.quality(o['marks']) in (2, 4, 9)
                   for o in moves[:i]):
                found['opening'].append(f'{name}: {marks}')
        evaluation = next((c for c in marks if 10 <= c <= 21), None)
        if evaluation is not None and not is_mate(m):
            own = m['score']
            band = (10 if own == 0 else 11 if abs(own) < 40 else 14 if abs(own) < 90 else 16 if abs(own) < 140
                    else 18 if abs(own) < 280 else 20)
            expected = {band} if band == 10 else {11, 12, 13} if band == 11 else {band + (side if own > 0 else 1 - side)}
            if evaluation not in expected:
                found['evaluation'].append(f'{name}: mark {evaluation} at {own}')
        if not cands:
            continue
        best = cands[0]['score']
        for c in cands + [m]:
            if c['loss'] != max(0, min(65535, best - c['score'])):
                found['loss'].append(f'{name}: {c["label"]} loses {c["loss"]}, {best - c["score"]} below the best')
        if PAWNS.search(m.get('cost') or '') and (is_mate(m) or is_mate(cands[0])):
            found['matecost'].append(f'{name}: {m["cost"]}')
        quality = consensus.quality(m['marks'])
        if quality in MARK_LOSS and m['loss'] <= MARK_LOSS[quality]:
            found['mark'].append(f'{name}: loses {m["loss"]}')
        previous = moves[i - 1] if i > 0 else None
        if quality in (1, 3) and m['loss'] > 0:
            found['mark'].append(f'{name}: loses {m["loss"]}')
        if quality == 3 and (m['score'] <= -140 or (previous and 'x' in previous['notation'] and 'x' in m['notation']
                                                      and target(previous['coord']) == target(m['coord']))):
            found['mark'].append(f'{name}: brilliant at {m["score"]} or taking back')
        mates = m['notation'].endswith('#')
        if mates and words['material'] in text:
            found['mate'].append(f'{name}: {text}')
        if text.startswith(words['mate']) and not mates:
            found['mate'].append(f'{name}: {text}')
        if consensus.MISSED in m['marks']:
            if previous is None or consensus.quality(previous['marks']) not in (2, 4, 9) or m['loss'] <= 90:
                found['miss'].append(f'{name} after {previous["label"] if previous else "nothing"}, loses {m["loss"]}')
        # The compared line is the best one; a mate against a mate counts its moves.
        top = cands[0]
        same_mate = is_mate(m) and top['score'] == m['score'] and mate_moves(top) == mate_moves(m)
        if any(p in text for p in words['strong']) and (same_mate or (m['score'] >= MATE)):
            found['bothmate'].append(f'{name}: {text}')
        if words['only'] in text and any(c['coord'] != m['coord'] and is_mate(c) and c['score'] == m['score']
                                         and mate_moves(c) <= mate_moves(m) for c in cands):
            found['bothmate'].append(f'{name}: another move mates as fast')
        if any(p in text for p in words['compare']) and top['coord'] != m['coord']:
            faster = is_mate(m) and top['score'] == m['score'] and (
                mate_moves(top) < mate_moves(m) if m['score'] > 0 else mate_moves(top) > mate_moves(m))
            if top['score'] <= m['score'] and not faster:
                found['precise'].append(f'{name}: {top["label"]} at {top["score"]} against {m["score"]}')
        if words['depth'] in text and any(r == 0 for r in (m.get('ranks') or [])[:2]):
            found['combination'].append(f'{name}: ranks {m["ranks"][:2]}')
        tempting = re.search(words['tempting'], text)
        if tempting:
            label = tempting.group(1)
            named = next((c for c in cands if c['label'].startswith(label.split(' ')[-1].rstrip('?!★□')) or c['label'] == label), None)
            if named is None or named['loss'] <= 90 or named['score'] >= MATE:
                found['tempting'].append(f'{name}: {label} loses {named["loss"] if named else "?"}')
        check_material(doc, words, boards, i, found)
        check_motifs(m, boards, i, found)
    for ply, slot in tree_claims(doc, words):
        m = moves[ply]
        cands = m.get('candidates') or []
        score = m['score'] if slot is None else cands[slot]['score']
        if cands and score < cands[0]['score']:
            found['best'].append(f'{m["label"]}: {"the move" if slot is None else cands[slot]["label"]} at {score} below {cands[0]["score"]}')
    return found


def check_report(text, doc, words):
    """The text report: no letters for marks, no doubled numbers, no loss in pawns beside a mate."""
    found = collections.defaultdict(list)
    mated = {m['label'].rstrip('?!★□✕ ') for m in doc['moves']
             if is_mate(m) or (m.get('candidates') and is_mate(m['candidates'][0]))}
    for line in text.splitlines():
        for pattern, kind in ((LETTER, 'letters'), (DOUBLED, 'number')):
            if pattern.search(line):
                found[kind].append(f'report: {line.strip()}')
        if words['loss'] in line and PAWNS.search(line) and any(label and label in line for label in mated):
            found['matecost'].append(f'report: {line.strip()}')
    return found


def report(args, game, budget, lang):
    """The text report of the kept review, made from the saved review without the engine."""
    saved = consensus.saved_review_path(args.build_cache, game, budget, lang)
    path = saved.with_suffix('.txt')
    if not path.exists():
        out = subprocess.run([args.cli, '--no-db', '--open-review', str(saved)], check=True, capture_output=True,
                             text=True, env=dict(consensus.os.environ, LADYEVID_LANG=lang), cwd=consensus.ROOT / 'data').stdout
        path.write_text(out)
    return path.read_text()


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
                words = WORDS[args.lang]
                for checked in (check(doc, words), check_report(report(args, game, budget, args.lang), doc, words)):
                    for kind, cases in checked.items():
                        found[kind] += [f'{game} {c}' for c in cases]
        counts = ', '.join(f'{k} {len(found[k])}' for k in KINDS)
        print(f'{consensus.budget_name(n)}: contradictions {sum(len(v) for v in found.values())} ({counts})')
        for kind, cases in found.items():
            for c in cases[:args.show]:
                print(f'    {kind}: {c}')
        total += sum(len(v) for v in found.values())
    return 1 if total else 0


if __name__ == '__main__':
    sys.exit(main())
