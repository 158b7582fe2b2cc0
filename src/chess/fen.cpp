/*
 * Turns FEN text into a checked TFenPosition or an error that names what is wrong, and writes a
 * board back as FEN's first field. ParseFen reads the placement first, because the castling and en
 * passant checks look at the pieces, and the side to move before the en passant square, whose
 * ranks depend on it. Checks of the whole position come last: the king that is not to move must
 * not be attacked, and the material must be possible. The Text field starts as the tidied input
 * and is corrected along the way, castling before the move number.
 */
#include "chess/fen.h"

#include "chess/piece_moves.h"
#include "chess/square.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <QCoreApplication>

namespace {

TError Wrong(const QString& what)
{
    return TError{QCoreApplication::translate("Fen", "Неверная позиция FEN: %1.").arg(what)};
}

// How many pieces of `attacker` (0 White, 1 Black) attack the square.
int Attackers(const TBoard& board, char file, int rank, int attacker)
{
    // Both callers pass a king's square. Each piece of the attacking side is tried with a
    // coordinate move onto it, such as h5e8, and each one that can make it adds 1.
    const QString target = SquareName(file, rank);
    int count = 0;
    for (char f = 'a'; f <= 'h'; ++f)
        for (int r = 1; r <= 8; ++r) {
            const char piece = board.at(f, r);
            count += piece != '\0' && (piece >= 'A' && piece <= 'Z') == (attacker == 0) &&
                     PieceCanMove(board, SquareName(f, r) + target);
        }
    return count;
}

// What no game can reach, which engines are known to mishandle: more than
// eight pawns or sixteen pieces of a side, more promoted pieces than missing
// pawns allow, more than two pieces giving check.
std::optional<QString> Unreachable(const TBoard& board, int sideToMove)
{
    static const char* const sides[] = {QT_TRANSLATE_NOOP("Fen", "белых"), QT_TRANSLATE_NOOP("Fen", "чёрных")};
    for (int side = 0; side < 2; ++side) {
        // The order of the letters fixes the indexes of count: 0 pawns, 1 knights, 2 bishops, 3
        // rooks, 4 queens, 5 the king.
        const QString letters = side == 0 ? QStringLiteral("PNBRQK") : QStringLiteral("pnbrqk");
        int count[6] = {};
        for (char f = 'a'; f <= 'h'; ++f)
            for (int r = 1; r <= 8; ++r)
                if (const qsizetype k = letters.indexOf(QChar::fromLatin1(board.at(f, r))); board.at(f, r) != '\0' && k >= 0)
                    ++count[k];
        const int pawns = count[0], all = count[0] + count[1] + count[2] + count[3] + count[4] + count[5];
        // Pieces beyond the starting set must have been pawns. Three queens and three knights make
        // 2 + 1 = 3 promoted pieces, so at most five pawns may be left; with six, 3 > 8 - 6 and
        // the position is refused.
        const int promoted = std::max(0, count[1] - 2) + std::max(0, count[2] - 2) + std::max(0, count[3] - 2) +
                             std::max(0, count[4] - 1);
        if (pawns > 8 || all > 16 || promoted > 8 - pawns)
            return QCoreApplication::translate("Fen", "у %1 %2 пешек и %3 фигур с пешками: столько не бывает в партии")
                .arg(QCoreApplication::translate("Fen", sides[side]))
                .arg(pawns)
                .arg(all);
    }
    // Only the side to move can be in check here, since ParseFen has already refused a check on
    // the other king.
    const char king = sideToMove == 0 ? 'K' : 'k';
    for (char f = 'a'; f <= 'h'; ++f)
        for (int r = 1; r <= 8; ++r)
            if (board.at(f, r) == king && Attackers(board, f, r, 1 - sideToMove) > 2)
                return QCoreApplication::translate("Fen", "королю стороны, которая ходит, шах от трёх фигур сразу");
    return std::nullopt;
}

}  // namespace

namespace {

// Whether a castling right fits the pieces: the king on its first rank (on e1
// or e8 in standard chess) and a rook of its colour on that side (on the
// corner in standard chess; the outermost one for K/Q, or the named file, in
// Chess960).
bool CastlingFits(const TBoard& board, QChar right, bool chess960)
{
    // The case of the letter gives the colour and so the rank: K is White on rank 1, k is Black on
    // rank 8.
    const bool white = right.isUpper();
    const int rank = white ? 1 : 8;
    const char king = white ? 'K' : 'k', rook = white ? 'R' : 'r';
    const char letter = char(right.toUpper().unicode());
    // Any letter but K is taken as the queen's side, which holds because CastlingLetters lets only
    // K and Q through in standard chess.
    if (!chess960)
        return board.at('e', rank) == king && board.at(letter == 'K' ? 'h' : 'a', rank) == rook;
    // Zero means the king is not on this rank; the rook search is then skipped and the right does
    // not fit.
    char kingFile = 0;
    for (char f = 'a'; f <= 'h'; ++f)
        if (board.at(f, rank) == king)
            kingFile = f;
    bool found = false;
    for (char f = 'a'; f <= 'h' && kingFile != 0; ++f) {
        // With the king on f1, K accepts a rook on g1 or h1, Q one on a1 to e1, and H only one on
        // h1. If any rook stands on that side, an outermost one exists.
        const bool side = letter == 'K' ? f > kingFile : letter == 'Q' ? f < kingFile : f == char(letter - 'A' + 'a');
        found = found || (side && f != kingFile && board.at(f, rank) == rook);
    }
    return found;
}

// A castling field's letters: KQkq, and in Chess960 also rook files (A-H, a-h), each once.
bool CastlingLetters(const QString& rights, bool chess960)
{
    for (QChar c : rights) {
        const char letter = char(c.toUpper().unicode());
        const bool known = letter == 'K' || letter == 'Q' || (chess960 && letter >= 'A' && letter <= 'H');
        // The count is case-sensitive, so K and k may both appear but KK may not. The cast to char
        // keeps only the low byte, which would make U+4E4B read as K; the test against 127 refuses
        // such characters.
        if (rights.count(c) > 1 || !known || c.unicode() > 127)
            return false;
    }
    return true;
}

}  // namespace

namespace {

// The piece placement field onto the board.
TStatus ReadPlacement(const QString& field, TBoard& board)
{
    // Empty parts are kept, so a doubled slash yields a rank of no squares, which fails the count
    // of eight below.
    const QStringList ranks = field.split(QLatin1Char('/'));
    if (ranks.size() != 8)
        return Wrong(QCoreApplication::translate("Fen", "нужно восемь горизонталей, а их %1").arg(ranks.size()));
    int kings[2] = {0, 0};
    for (int i = 0; i < 8; ++i) {
        const int rank = 8 - i;
        int file = 0;
        for (QChar c : ranks[i]) {
            // A digit may carry the file past 8, as in "88"; that is caught before the next piece
            // is written or at the end of the rank.
            if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
                file += c.digitValue();
            } else if (QStringLiteral("KQRBNPkqrbnp").contains(c)) {
                // Must come before the write: file 8 would be the letter i, which lies outside the
                // board's array.
                if (file >= 8)
                    return Wrong(QCoreApplication::translate("Fen", "на %1-й горизонтали больше восьми полей").arg(rank));
                if ((c == QLatin1Char('P') || c == QLatin1Char('p')) && (rank == 1 || rank == 8))
                    return Wrong(QCoreApplication::translate("Fen", "пешка на %1-й горизонтали").arg(rank));
                kings[0] += c == QLatin1Char('K');
                kings[1] += c == QLatin1Char('k');
                board.at(char('a' + file), rank) = char(c.unicode());
                ++file;
            } else {
                return Wrong(QCoreApplication::translate("Fen", "знак «%1» в расстановке").arg(c));
            }
        }
        if (file != 8)
            return Wrong(QCoreApplication::translate("Fen", "на %1-й горизонтали не восемь полей").arg(rank));
    }
    // The checks on attacked kings rely on this: they look for a king by its letter and expect to
    // find one for each side.
    if (kings[0] != 1 || kings[1] != 1)
        return Wrong(QCoreApplication::translate("Fen", "у каждой стороны должен быть ровно один король (белых: %1, чёрных: %2)")
                         .arg(kings[0])
                         .arg(kings[1]));
    return Success();
}

// The castling rights; those the pieces cannot have are dropped from the position and its text.
TStatus ReadCastling(const QStringList& fields, TFenPosition& p)
{
    p.Castling = fields[2];
    if (p.Castling == QLatin1String("-"))
        return Success();
    if (!CastlingLetters(p.Castling, p.Chess960))
        return Wrong(QCoreApplication::translate("Fen", "права на рокировку «%1»").arg(p.Castling));
    QString kept;
    // Each letter goes to one of two strings. For KQkq with White's king on e2, kept becomes "kq"
    // and DroppedCastling "KQ".
    for (QChar c : p.Castling)
        (CastlingFits(p.Board, c, p.Chess960) ? kept : p.DroppedCastling) += c;
    if (!p.DroppedCastling.isEmpty()) {
        p.Castling = kept.isEmpty() ? QStringLiteral("-") : kept;
        // Rebuilt from the original fields, so this must run before ReadCounters, whose change to
        // the move number it would undo.
        p.Text = QStringList(fields.mid(0, 2)).join(QLatin1Char(' ')) + QLatin1Char(' ') + p.Castling +
                 QLatin1Char(' ') + QStringList(fields.mid(3)).join(QLatin1Char(' '));
    }
    return Success();
}

// The en passant square must follow from a double step just made.
TStatus ReadEnPassant(const QString& field, TFenPosition& p)
{
    p.EnPassant = field;
    if (p.EnPassant == QLatin1String("-"))
        return Success();
    // With White to move and e6 given, a Black pawn must stand on e5, and both e6 and e7 must be
    // empty. Whether a White pawn can take there is not asked.
    const std::optional<TSquare> ep = SquareAt(p.EnPassant, 0);
    const int passedRank = p.SideToMove == 0 ? 6 : 3;  // the square the double step passed
    const int pawnRank = p.SideToMove == 0 ? 5 : 4;
    const char pawn = p.SideToMove == 0 ? 'p' : 'P';
    if (!ep || p.EnPassant.size() != 2 || ep->Rank != passedRank || p.Board.at(ep->File, pawnRank) != pawn ||
        p.Board.at(ep->File, ep->Rank) != '\0' || p.Board.at(ep->File, p.SideToMove == 0 ? 7 : 2) != '\0')
        return Wrong(QCoreApplication::translate("Fen", "поле взятия на проходе «%1» не следует из последнего хода").arg(p.EnPassant));
    return Success();
}

// The half-move clock and the move number.
TStatus ReadCounters(const QStringList& fields, TFenPosition& p)
{
    bool ok = false;
    // toInt clears ok for text that is no number and for one too large for an int.
    p.HalfMoveClock = fields[4].toInt(&ok);
    if (!ok || p.HalfMoveClock < 0)
        return Wrong(QCoreApplication::translate("Fen", "счётчик полуходов «%1»").arg(fields[4]));
    p.MoveNumber = fields[5].toInt(&ok);
    // Puzzle files often write move 0; every reader takes it as move 1.
    if (ok && p.MoveNumber == 0) {
        p.MoveNumber = 1;
        // The move number is the last field of Text, so cutting its own length removes exactly
        // that field, even when it is written as "00".
        p.Text.chop(fields[5].size());
        p.Text += QLatin1Char('1');
    }
    if (!ok || p.MoveNumber < 1 || p.MoveNumber > 9999)
        return Wrong(QCoreApplication::translate("Fen", "номер хода «%1»").arg(fields[5]));
    return Success();
}

}  // namespace

TResult<TFenPosition> ParseFen(const QString& fen, bool chess960)
{
    // simplified() trims the ends and joins runs of blanks, so extra spaces make no empty fields.
    // Empty text still splits into one field and is refused by the count.
    const QStringList fields = fen.simplified().split(QLatin1Char(' '));
    if (fields.size() != 6)
        return Wrong(QCoreApplication::translate("Fen", "нужно шесть полей, а их %1").arg(fields.size()));
    TFenPosition p;
    p.Text = fields.join(QLatin1Char(' '));
    p.Chess960 = chess960;
    if (const TStatus placement = ReadPlacement(fields[0], p.Board); !placement)
        return TError{placement.Error()};
    if (fields[1] != QLatin1String("w") && fields[1] != QLatin1String("b"))
        return Wrong(QCoreApplication::translate("Fen", "очередь хода «%1» — нужно w или b").arg(fields[1]));
    p.SideToMove = fields[1] == QLatin1String("w") ? 0 : 1;
    // A braced list is evaluated from left to right, and all three readers run before the first
    // result is looked at. The error returned is that of the earliest field in this order, and p
    // is then thrown away.
    for (const TStatus& read : {ReadCastling(fields, p), ReadEnPassant(fields[3], p), ReadCounters(fields, p)})
        if (!read)
            return TError{read.Error()};

    // The side that has just moved cannot have left its king in check.
    const char king = p.SideToMove == 0 ? 'k' : 'K';
    for (char f = 'a'; f <= 'h'; ++f)
        for (int r = 1; r <= 8; ++r)
            if (p.Board.at(f, r) == king && Attackers(p.Board, f, r, p.SideToMove) > 0)
                return Wrong(QCoreApplication::translate("Fen", "король стороны, которая не ходит, под шахом"));
    if (const std::optional<QString> wrong = Unreachable(p.Board, p.SideToMove))
        return Wrong(*wrong);
    return p;
}

QString PiecePlacement(const TBoard& board)
{
    QString text;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (char file = 'a'; file <= 'h'; ++file) {
            const char piece = board.at(file, rank);
            if (piece == '\0') {
                ++empty;
                continue;
            }
            // A run of empty squares is written when a piece or the end of the rank closes it: a
            // lone pawn on e4 gives 4, then P, then 3 after the loop, so "4P3".
            if (empty > 0)
                text += QString::number(empty);
            empty = 0;
            text += QLatin1Char(piece);
        }
        if (empty > 0)
            text += QString::number(empty);
        if (rank > 1)
            text += QLatin1Char('/');
    }
    return text;
}
