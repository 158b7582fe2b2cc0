#include "chess/move_notation.h"

#include "chess/legal_moves.h"
#include "chess/move_search.h"
#include "chess/square.h"
#include "util/language.h"

#include <string_view>

QString PieceLetter(QChar piece)
{
    switch (piece.toUpper().unicode()) {
    case 'K': return QStringLiteral("Кр");
    case 'Q': return QStringLiteral("Ф");
    case 'R': return QStringLiteral("Л");
    case 'B': return QStringLiteral("С");
    case 'N': return QStringLiteral("К");
    default: return {};
    }
}

namespace {

// What SAN must add to a piece move for another piece of the same kind that
// can go to the same square legally: the file, else the rank, else both.
uint8_t Disambiguation(const TBoard& board, const QString& coord, int side)
{
    const char mover = PieceAt(board, coord, 0);
    if (mover == '\0' || mover == 'P' || mover == 'p' || mover == 'K' || mover == 'k' || coord.size() < 4)
        return 0;
    bool sameFile = false, sameRank = false, other = false;
    for (char file = 'a'; file <= 'h'; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const QString from = SquareName(file, rank);
            if (board.at(file, rank) != mover || from == coord.left(2))
                continue;
            const QString move = from + coord.mid(2, 2);
            if (!PieceCanMove(board, move) || !IsLegalMove(board, move, side, QString()))
                continue;
            other = true;
            sameFile = sameFile || file == coord[0].toLatin1();
            sameRank = sameRank || rank == coord[1].digitValue();
        }
    if (!other)
        return 0;
    return !sameFile ? 1 : !sameRank ? 2 : 3;
}

}  // namespace

TMoveForm ReadMoveForm(const QString& san, const QString& coord, const TBoard& board)
{
    TMoveForm form;
    if (const std::optional<bool> castlesLong = CastlesLong(board, coord)) {
        form.Castles = *castlesLong ? 2 : 1;
        return form;
    }
    const auto named = [](char piece) {
        piece = char(QChar::toUpper(uint(piece)));
        return piece != '\0' && std::string_view("KQRBN").find(piece) != std::string_view::npos ? piece : '\0';
    };
    form.Piece = named(PieceAt(board, coord, 0));
    form.Capture = san.contains(QLatin1Char('x')) || PieceAt(board, coord, 2) != '\0';
    if (coord.size() > 4)
        form.Promotion = named(coord[4].toLatin1());
    if (san.contains(QLatin1Char('+')))
        form.Sign = '+';
    else if (san.contains(QLatin1Char('#')))
        form.Sign = '#';
    const char mover = PieceAt(board, coord, 0);
    const int side = mover >= 'a' ? 1 : 0;
    TBoard after = board;
    form.Check = mover != '\0' && ApplyMove(coord, after) && KingInCheck(after, 1 - side);
    form.Disambiguation = Disambiguation(board, coord, side);
    form.EnPassant = (mover == 'P' || mover == 'p') && coord.size() >= 4 && coord[0] != coord[2] &&
                     PieceAt(board, coord, 2) == '\0';
    return form;
}

QString MoveSan(const TMoveForm& form, QStringView coord)
{
    const QChar sign = form.Sign == '#' ? QLatin1Char('#') : form.Sign == '+' || form.Check ? QLatin1Char('+') : QChar();
    QString text;
    if (form.Castles != 0) {
        text = form.Castles == 2 ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
    } else {
        if (form.Piece != '\0')
            text += QLatin1Char(form.Piece);
        const bool capture = form.Capture || form.EnPassant;
        if ((form.Disambiguation & 1) != 0 || (form.Piece == '\0' && capture))
            text += coord.mid(0, 1);
        if ((form.Disambiguation & 2) != 0)
            text += coord.mid(1, 1);
        if (capture)
            text += QLatin1Char('x');
        text += coord.mid(2, 2);
        if (form.Promotion != '\0')
            text += QStringLiteral("=%1").arg(QLatin1Char(form.Promotion));
    }
    if (!sign.isNull())
        text += sign;
    return text;
}

QString MoveNotation(const TMoveForm& form, QStringView coord)
{
    if (CurrentLanguage() == TLanguage::English)
        return MoveSan(form, coord);
    if (form.Castles != 0)
        return form.Castles == 2 ? QStringLiteral("0-0-0") : QStringLiteral("0-0");
    QString text = PieceLetter(QLatin1Char(form.Piece));
    text += coord.mid(0, 2);
    text += QLatin1Char(form.Capture ? 'x' : '-');
    text += coord.mid(2, 2);
    text += PieceLetter(QLatin1Char(form.Promotion));
    if (form.Sign != '\0')
        text += QLatin1Char(form.Sign);
    return text;
}

QString MoveNotation(const QString& san, const QString& coord, const TBoard& board)
{
    return MoveNotation(ReadMoveForm(san, coord, board), coord);
}

QString MoveNotation(const TMove& move)
{
    return MoveNotation(move.Form, move.Coord.str());
}
