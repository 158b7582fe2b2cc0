#include "chess/fen.h"

#include "chess/move_search.h"
#include "chess/square.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

TError Wrong(const QString& what)
{
    return TError{QStringLiteral("Неверная позиция FEN: %1.").arg(what)};
}

// How many pieces of `attacker` (0 White, 1 Black) attack the square.
int Attackers(const TBoard& board, char file, int rank, int attacker)
{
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
    static const char* const sides[] = {"белых", "чёрных"};
    for (int side = 0; side < 2; ++side) {
        const QString letters = side == 0 ? QStringLiteral("PNBRQK") : QStringLiteral("pnbrqk");
        int count[6] = {};
        for (char f = 'a'; f <= 'h'; ++f)
            for (int r = 1; r <= 8; ++r)
                if (const qsizetype k = letters.indexOf(QChar::fromLatin1(board.at(f, r))); board.at(f, r) != '\0' && k >= 0)
                    ++count[k];
        const int pawns = count[0], all = count[0] + count[1] + count[2] + count[3] + count[4] + count[5];
        const int promoted = std::max(0, count[1] - 2) + std::max(0, count[2] - 2) + std::max(0, count[3] - 2) +
                             std::max(0, count[4] - 1);
        if (pawns > 8 || all > 16 || promoted > 8 - pawns)
            return QStringLiteral("у %1 %2 пешек и %3 фигур с пешками: столько не бывает в партии")
                .arg(QString::fromUtf8(sides[side]))
                .arg(pawns)
                .arg(all);
    }
    const char king = sideToMove == 0 ? 'K' : 'k';
    for (char f = 'a'; f <= 'h'; ++f)
        for (int r = 1; r <= 8; ++r)
            if (board.at(f, r) == king && Attackers(board, f, r, 1 - sideToMove) > 2)
                return QStringLiteral("королю стороны, которая ходит, шах от трёх фигур сразу");
    return std::nullopt;
}

}  // namespace

namespace {

// Chess960 castling rights: K/Q (the outermost rook on that side) or a file letter.
std::optional<QString> Check960Castling(const TBoard& board, const QString& rights)
{
    for (QChar c : rights) {
        const bool white = c.isUpper();
        const int rank = white ? 1 : 8;
        const char king = white ? 'K' : 'k', rook = white ? 'R' : 'r';
        char kingFile = 0;
        for (char f = 'a'; f <= 'h'; ++f)
            if (board.at(f, rank) == king)
                kingFile = f;
        const char letter = char(c.toUpper().unicode());
        bool found = false;
        for (char f = 'a'; f <= 'h' && kingFile != 0; ++f) {
            const bool side = letter == 'K' ? f > kingFile : letter == 'Q' ? f < kingFile : f == char(letter - 'A' + 'a');
            found = found || (side && f != kingFile && board.at(f, rank) == rook);
        }
        if (rights.count(c) > 1 || !(QStringLiteral("KQ").contains(c.toUpper()) || (letter >= 'A' && letter <= 'H')) ||
            !found)
            return QStringLiteral("право на рокировку «%1» без короля и ладьи на своих местах").arg(c);
    }
    return std::nullopt;
}

}  // namespace

TResult<TFenPosition> ParseFen(const QString& fen, bool chess960)
{
    const QStringList fields = fen.simplified().split(QLatin1Char(' '));
    if (fields.size() != 6)
        return Wrong(QStringLiteral("нужно шесть полей, а их %1").arg(fields.size()));
    TFenPosition p;
    p.Text = fields.join(QLatin1Char(' '));

    const QStringList ranks = fields[0].split(QLatin1Char('/'));
    if (ranks.size() != 8)
        return Wrong(QStringLiteral("нужно восемь горизонталей, а их %1").arg(ranks.size()));
    int kings[2] = {0, 0};
    for (int i = 0; i < 8; ++i) {
        const int rank = 8 - i;
        int file = 0;
        for (QChar c : ranks[i]) {
            if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
                file += c.digitValue();
            } else if (QStringLiteral("KQRBNPkqrbnp").contains(c)) {
                if (file >= 8)
                    return Wrong(QStringLiteral("на %1-й горизонтали больше восьми полей").arg(rank));
                if ((c == QLatin1Char('P') || c == QLatin1Char('p')) && (rank == 1 || rank == 8))
                    return Wrong(QStringLiteral("пешка на %1-й горизонтали").arg(rank));
                kings[0] += c == QLatin1Char('K');
                kings[1] += c == QLatin1Char('k');
                p.Board.at(char('a' + file), rank) = char(c.unicode());
                ++file;
            } else {
                return Wrong(QStringLiteral("знак «%1» в расстановке").arg(c));
            }
        }
        if (file != 8)
            return Wrong(QStringLiteral("на %1-й горизонтали не восемь полей").arg(rank));
    }
    if (kings[0] != 1 || kings[1] != 1)
        return Wrong(QStringLiteral("у каждой стороны должен быть ровно один король (белых: %1, чёрных: %2)")
                         .arg(kings[0])
                         .arg(kings[1]));

    if (fields[1] != QLatin1String("w") && fields[1] != QLatin1String("b"))
        return Wrong(QStringLiteral("очередь хода «%1» — нужно w или b").arg(fields[1]));
    p.SideToMove = fields[1] == QLatin1String("w") ? 0 : 1;

    p.Castling = fields[2];
    p.Chess960 = chess960;
    if (chess960 && p.Castling != QLatin1String("-")) {
        if (const std::optional<QString> wrong = Check960Castling(p.Board, p.Castling))
            return Wrong(*wrong);
    } else if (p.Castling != QLatin1String("-")) {
        struct Right { QChar Letter; char King, Rook; char RookFile; int Rank; };
        const Right rights[] = {{QLatin1Char('K'), 'K', 'R', 'h', 1}, {QLatin1Char('Q'), 'K', 'R', 'a', 1},
                                {QLatin1Char('k'), 'k', 'r', 'h', 8}, {QLatin1Char('q'), 'k', 'r', 'a', 8}};
        for (QChar c : p.Castling)
            if (p.Castling.count(c) > 1 || !QStringLiteral("KQkq").contains(c))
                return Wrong(QStringLiteral("права на рокировку «%1»").arg(p.Castling));
        for (const Right& r : rights)
            if (p.Castling.contains(r.Letter) &&
                (p.Board.at('e', r.Rank) != r.King || p.Board.at(r.RookFile, r.Rank) != r.Rook))
                return Wrong(QStringLiteral("право на рокировку «%1» без короля на e%2 и ладьи на %3%2")
                                 .arg(r.Letter)
                                 .arg(r.Rank)
                                 .arg(QChar(r.RookFile)));
    }

    p.EnPassant = fields[3];
    if (p.EnPassant != QLatin1String("-")) {
        const std::optional<TSquare> ep = SquareAt(p.EnPassant, 0);
        const int passedRank = p.SideToMove == 0 ? 6 : 3;  // the square the double step passed
        const int pawnRank = p.SideToMove == 0 ? 5 : 4;
        const char pawn = p.SideToMove == 0 ? 'p' : 'P';
        if (!ep || p.EnPassant.size() != 2 || ep->Rank != passedRank || p.Board.at(ep->File, pawnRank) != pawn ||
            p.Board.at(ep->File, ep->Rank) != '\0' || p.Board.at(ep->File, p.SideToMove == 0 ? 7 : 2) != '\0')
            return Wrong(QStringLiteral("поле взятия на проходе «%1» не следует из последнего хода").arg(p.EnPassant));
    }

    bool ok = false;
    p.HalfMoveClock = fields[4].toInt(&ok);
    if (!ok || p.HalfMoveClock < 0)
        return Wrong(QStringLiteral("счётчик полуходов «%1»").arg(fields[4]));
    p.MoveNumber = fields[5].toInt(&ok);
    // Puzzle files often write move 0; every reader takes it as move 1.
    if (ok && p.MoveNumber == 0) {
        p.MoveNumber = 1;
        p.Text = QStringList(fields.mid(0, 5)).join(QLatin1Char(' ')) + QStringLiteral(" 1");
    }
    if (!ok || p.MoveNumber < 1 || p.MoveNumber > 9999)
        return Wrong(QStringLiteral("номер хода «%1»").arg(fields[5]));

    // The side that has just moved cannot have left its king in check.
    const char king = p.SideToMove == 0 ? 'k' : 'K';
    for (char f = 'a'; f <= 'h'; ++f)
        for (int r = 1; r <= 8; ++r)
            if (p.Board.at(f, r) == king && Attackers(p.Board, f, r, p.SideToMove) > 0)
                return Wrong(QStringLiteral("король стороны, которая не ходит, под шахом"));
    if (const std::optional<QString> wrong = Unreachable(p.Board, p.SideToMove))
        return Wrong(*wrong);
    return p;
}
