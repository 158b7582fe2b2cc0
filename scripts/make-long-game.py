#!/usr/bin/env python3
"""Writes a long game for the memory benchmark: Stockfish plays itself with a
small node budget (so the game is varied but quick to make) for N half-moves
or until the game ends. The moves are written as the game file reader accepts
them: the piece letter, the from and to squares (Ng1f3, e2e4, Qd1xd7), O-O."""
import subprocess
import sys

def main():
    plies = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    out = sys.argv[2] if len(sys.argv) > 2 else "bench/games/long-selfplay.pgn"
    engine = subprocess.Popen(["/usr/games/stockfish"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(line):
        engine.stdin.write(line + "\n")
        engine.stdin.flush()

    def until(prefix):
        while True:
            line = engine.stdout.readline()
            if not line:
                sys.exit("the engine ended")
            if line.startswith(prefix):
                return line.split()

    send("uci"); until("uciok")
    send("setoption name Threads value 1"); send("isready"); until("readyok")
    board = {}
    for i, piece in enumerate("RNBQKBNR"):
        board[chr(97 + i) + "1"] = piece
        board[chr(97 + i) + "2"] = "P"
        board[chr(97 + i) + "7"] = "p"
        board[chr(97 + i) + "8"] = piece.lower()
    moves, texts = [], []
    for ply in range(plies):
        send("position startpos moves " + " ".join(moves))
        send("go nodes %d" % (2000 + 137 * ply % 3000))
        best = until("bestmove")[1]
        if best == "(none)":
            break
        frm, to, promo = best[:2], best[2:4], best[4:]
        piece = board.pop(frm)
        kind = piece.upper()
        capture = to in board or (kind == "P" and frm[0] != to[0])
        if kind == "K" and abs(ord(frm[0]) - ord(to[0])) == 2:
            text = "O-O" if to[0] == "g" else "O-O-O"
            rook_from, rook_to = ("h", "f") if to[0] == "g" else ("a", "d")
            board[rook_to + frm[1]] = board.pop(rook_from + frm[1])
        else:
            text = ("" if kind == "P" else kind) + frm + ("x" if capture else "") + to + promo.upper()
        if kind == "P" and frm[0] != to[0] and to not in board:
            board.pop(to[0] + frm[1], None)  # en passant
        board[to] = (promo.upper() if piece.isupper() else promo) if promo else piece
        moves.append(best)
        texts.append(("%d. " % (ply // 2 + 1) if ply % 2 == 0 else "") + text)
    send("quit")
    lines, line = [], ""
    for t in texts + ["*"]:
        if len(line) + len(t) + 1 > 79:
            lines.append(line)
            line = ""
        line = (line + " " + t).strip()
    lines.append(line)
    with open(out, "w") as f:
        f.write('[Event "Self-play for the memory benchmark"]\n[White "Stockfish"]\n[Black "Stockfish"]\n'
                '[Result "*"]\n\n' + "\n".join(lines) + "\n")
    print(out, len(moves), "half-moves")

main()
