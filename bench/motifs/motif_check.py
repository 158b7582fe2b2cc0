"""Checks a claimed motif against the line it was read from, with a board of
its own (material.py's): the taken piece is really taken, the forked pieces
are attacked and one is lost, the pinned piece stands between the pinner and
what is behind, the mate is a check at the line's end. Returns what is wrong,
or '' when the claim holds.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'verdicts'))
import material  # noqa: E402

FILES = 'abcdefgh'
STEPS = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
KNIGHT = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]


def sq(f, r):
    return FILES[f] + str(r + 1) if 0 <= f < 8 and 0 <= r < 8 else None


def attacks(board, src):
    """The squares the piece on src attacks."""
    p = board.get(src)
    if not p:
        return set()
    f, r = FILES.index(src[0]), int(src[1]) - 1
    kind, out = p.lower(), set()
    if kind == 'p':
        d = 1 if p.isupper() else -1
        out = {s for s in (sq(f - 1, r + d), sq(f + 1, r + d)) if s}
    elif kind in 'nk':
        out = {s for s in (sq(f + a, r + b) for a, b in (KNIGHT if kind == 'n' else STEPS)) if s}
    else:
        for a, b in STEPS:
            if (kind == 'b' and 0 in (a, b)) or (kind == 'r' and 0 not in (a, b)):
                continue
            x, y = f + a, r + b
            while sq(x, y):
                out.add(sq(x, y))
                if sq(x, y) in board:
                    break
                x, y = x + a, y + b
    return out


def white(p):
    return p.isupper()


def boards_of(start, moves):
    b = start
    boards = [b]
    for m in moves:
        b = material.play(b, m)
        boards.append(b)
    return boards


def between(a, b):
    fa, ra, fb, rb = FILES.index(a[0]), int(a[1]) - 1, FILES.index(b[0]), int(b[1]) - 1
    df, dr = fb - fa, rb - ra
    if (df and dr and abs(df) != abs(dr)) or (not df and not dr):
        return None
    step = ((df > 0) - (df < 0), (dr > 0) - (dr < 0))
    out, x, y = [], fa + step[0], ra + step[1]
    while (x, y) != (fb, rb):
        out.append(sq(x, y))
        x, y = x + step[0], y + step[1]
    return out


def gives_check(board, side_white):
    king = next((s for s, p in board.items() if p == ('k' if side_white else 'K')), None)
    return any(king in attacks(board, s) for s, p in board.items() if white(p) == side_white)


def takes_behind(boards, moves, ply, line, behind, side_white):
    """The line piece takes the piece behind at the side's next half-move, or
    later with checks in between and both pieces standing."""
    piece, back = boards[ply + 1].get(line), boards[ply + 1].get(behind)
    for k in range(ply + 2, len(moves), 2):
        if boards[k].get(line) != piece or boards[k].get(behind) != back:
            return False
        if moves[k][:2] == line and moves[k][2:4] == behind:
            return True
        if not gives_check(boards[k + 1], side_white):
            return False
    return False


def check(fen, moves, m):
    """The claim checked on a line from a FEN."""
    return check_line(material.from_fen(fen.split()[0]), fen.split()[1] == 'w', moves, m)


def check_line(start, white_first, moves, m):
    """The claim checked on a line from a board; `white_first`: White plays the line's first half-move."""
    boards = boards_of(start, moves)
    ply, kind = m['ply'], m['kind']
    coord = m.get('coord', m.get('move'))
    if ply >= len(moves) or moves[ply] != coord:
        return 'the motif names a half-move that is not in the line'
    before, after = boards[ply], boards[ply + 1]
    side_white = white_first
    targets, pieces = m.get('targets', []), m.get('targetPieces', '')
    later = moves[ply + 2] if ply + 2 < len(moves) else None
    if kind == 'hangingPiece':
        if moves[ply][2:4] != targets[0] or before.get(targets[0]) != pieces[0]:
            return 'the piece named is not taken'
        if ply + 1 < len(moves) and moves[ply + 1][2:4] == targets[0]:
            return 'the piece is taken back at once'
    elif kind == 'fork':
        hit = [t for t in targets if t in attacks(after, m['square']) and after.get(t)]
        if len(hit) < 2 or any(white(after[t]) == side_white for t in hit):
            return 'fewer than two pieces of the other side attacked'
        f = m['square']
        taken = later and later[2:4] in targets and boards[ply + 2].get(later[2:4]) == after.get(later[2:4])
        retaken = (later and moves[ply + 1][:2] in targets and moves[ply + 1][2:4] == f and later[2:4] == f and
                   material.VALUE[after[moves[ply + 1][:2]].lower()] > material.VALUE[after[f].lower()])
        after_check = (ply + 4 < len(moves) and moves[ply + 4][:2] == f and moves[ply + 4][2:4] in targets
                       and later[:2] != f)
        if not (taken or retaken or after_check):
            return 'no forked piece is lost'
    elif kind in ('pin', 'skewer'):
        if kind == 'pin':
            front, behind, line = m['square'], targets[1], targets[0]
        else:
            front, behind, line = targets[0], targets[1], m['square']
        path = between(line, behind)
        if not path or front not in path or any(s in after for s in path if s != front):
            return 'the pieces do not stand on one open line'
        if kind == 'skewer' and not takes_behind(boards, moves, ply, line, behind, side_white):
            return 'the piece behind is not won'
        if kind == 'pin' and m.get('pattern') != 'defender':
            rest = moves[ply + 1:]
            moved = next((i for i, c in enumerate(rest) if c[:2] == front), None)
            taken = next((i for i, c in enumerate(rest) if c[2:4] == front and i % 2 == 1), None)
            if moved is not None and (taken is None or moved < taken):
                return 'the pinned piece moves away'
    elif kind in ('discoveredCheck', 'discoveredAttack'):
        t = targets[0]
        if t not in attacks(after, m['square']) or t in attacks(before, m['square']):
            return 'the line piece did not gain the attack with the move'
        if kind == 'discoveredCheck' and after.get(t, ' ').lower() != 'k':
            return 'no king is attacked'
    elif kind == 'doubleCheck':
        king = next(s for s, p in after.items() if p == ('k' if side_white else 'K'))
        if sum(king in attacks(after, s) for s, p in after.items() if white(p) == side_white) < 2:
            return 'the king is not attacked twice'
    elif kind == 'mate':
        end = boards[-1]
        king = next(s for s, p in end.items() if p == ('k' if side_white else 'K'))
        if not any(king in attacks(end, s) for s, p in end.items() if white(p) == side_white):
            return 'the line does not end in check'
    elif kind == 'deflection':
        if ply + 2 >= len(moves) or moves[ply + 1][:2] != m['square'] or moves[ply + 2][2:4] != targets[1]:
            return 'the defender does not leave for the square the side then uses'
    elif kind == 'attraction':
        if ply + 2 >= len(moves) or moves[ply + 1][2:4] != m['square']:
            return 'no piece is lured to the square'
        then, lured = boards[ply + 3], m['square']
        # The king is checked there by any piece; another piece is attacked by the side's next move.
        by = [s for s, p in then.items() if white(p) == side_white] if m.get('piece', ' ').lower() == 'k' else [moves[ply + 2][2:4]]
        if not any(lured in attacks(then, s) for s in by):
            return 'the piece lured is not attacked where it went'
    elif kind == 'removingDefender':
        if moves[ply][2:4] != m['square'] or not later or later[2:4] != targets[0]:
            return 'the defender is not taken, or what it defended is not'
    elif kind == 'overloadedPiece':
        q, y = targets
        if moves[ply][2:4] != q or (ply + 1 < len(moves) and moves[ply + 1][2:4] == q):
            return 'the capture is taken back'
        if q not in attacks(after, m['square']) or y not in attacks(after, m['square']):
            return 'the defender does not guard both squares'
    elif kind == 'trappedPiece':
        at = m['square']
        for i in range(ply + 1, len(moves)):
            if i % 2 == 1 and moves[i][:2] == at:
                at = moves[i][2:4]
            elif i % 2 == 0 and moves[i][2:4] == at:
                return ''
        return 'the trapped piece is not won'
    elif kind in ('promotion', 'underpromotion'):
        if len(moves[ply]) < 5 or (kind == 'promotion') != (moves[ply][4] == 'q'):
            return 'the half-move is not that promotion'
    elif kind == 'intermediateMove':
        if moves[ply][2:4] == targets[0] or not any(c[2:4] == targets[0] for c in moves[ply + 2::2]):
            return 'the recapture does not come after the move in between'
    elif kind == 'material':
        gain = material.balance(boards[-1], side_white) - material.balance(boards[0], side_white)
        if gain != m['count']:
            return f'the line wins {gain}, not {m["count"]}'
    return ''
