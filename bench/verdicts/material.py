"""Material on a board replayed from coordinate moves: what the commentary's material words are checked against.

Pieces count 1, 3, 3, 5, 9; kings nothing. A board is a dict square -> piece letter (upper case White).
"""
VALUE = {'p': 1, 'n': 3, 'b': 3, 'r': 5, 'q': 9, 'k': 0}


def from_fen(placement):
    board = {}
    for r, row in enumerate(placement.split('/')):
        f = 0
        for ch in row:
            if ch.isdigit():
                f += int(ch)
            else:
                board['abcdefgh'[f] + str(8 - r)] = ch
                f += 1
    return board


def play(board, coord):
    """The board after a coordinate move (castling as the king's two steps or onto its rook, en passant, promotion)."""
    b = dict(board)
    src, dst = coord[:2], coord[2:4]
    piece = b.pop(src, None)
    if piece is None:
        return b
    target = b.get(dst)
    if piece in 'Kk' and target is not None and target.isupper() == piece.isupper():
        # Onto its own rook: castling as Chess960 writes it.
        b.pop(dst)
        rank = src[1]
        short = dst[0] > src[0]
        b[('g' if short else 'c') + rank] = piece
        b[('f' if short else 'd') + rank] = target
        return b
    if piece in 'Kk' and abs(ord(dst[0]) - ord(src[0])) == 2:
        rank = src[1]
        short = dst[0] > src[0]
        rook = b.pop(('h' if short else 'a') + rank, None)
        if rook:
            b[('f' if short else 'd') + rank] = rook
    if piece in 'Pp' and src[0] != dst[0] and target is None:
        b.pop(dst[0] + src[1], None)  # en passant
    if len(coord) > 4:
        piece = coord[4].upper() if piece.isupper() else coord[4].lower()
    b[dst] = piece
    return b


def balance(board, white):
    """The side's material minus the other's."""
    return sum(VALUE[p.lower()] * (1 if p.isupper() == white else -1) for p in board.values())
