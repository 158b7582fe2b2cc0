/*
 * Translates between text and squares and recognises castling in both its written forms. Text is
 * checked before the board is read at the squares it names, so unreadable coordinates give an
 * empty result instead of a lookup. The king's two-file steps are compared as whole text with a
 * fixed table, whose entries stay valid for the whole run.
 */
#include "chess/square.h"

QString SquareName(char file, int rank)
{
    const QChar name[2] = {QChar::fromLatin1(file), QChar::fromLatin1(char('0' + rank))};
    return QString(name, 2);
}

std::optional<TSquare> SquareAt(QStringView text, qsizetype at)
{
    // A letter outside ASCII is no file, whatever its low byte.
    if (at < 0 || text.size() < at + 2 || text[at].unicode() > 0x7f)
        return std::nullopt;
    const char file = char(text[at].unicode());
    // A character that is no digit gives a number outside 1 to 8, left for IsSquare to refuse.
    const int rank = text[at + 1].unicode() - '0';
    if (!TBoard::IsSquare(file, rank))
        return std::nullopt;
    return TSquare{file, rank};
}

char PieceAt(const TBoard& board, const QString& coord, qsizetype at)
{
    const std::optional<TSquare> square = SquareAt(coord, at);
    return square ? board.at(square->File, square->Rank) : '\0';
}

std::optional<bool> CastlesLong(const TBoard& board, const QString& coord)
{
    if (const std::optional<TRookCastling> rook = KingOntoOwnRook(board, coord))
        return rook->Long;
    const TCastling* c = CastlingOf(coord);
    // The table knows only text, so a king must be found on the e-file: a rook's e1g1 is no
    // castling.
    const char king = c ? board.at('e', c->Rank) : '\0';
    if (c == nullptr || !(king == 'K' || (c->Rank == 8 && king == 'k')))
        return std::nullopt;
    return c->Long;
}

std::optional<TRookCastling> KingOntoOwnRook(const TBoard& board, const QString& coord)
{
    const std::optional<TSquare> from = SquareAt(coord, 0), to = SquareAt(coord, 2);
    if (!from || !to || from->Rank != to->Rank)
        return std::nullopt;
    const char king = board.at(from->File, from->Rank), rook = board.at(to->File, to->Rank);
    if (!((king == 'K' && rook == 'R') || (king == 'k' && rook == 'r')))
        return std::nullopt;
    // Only the direction counts, not the distance: f1g1 and f1h1 both bring the king to g and the
    // rook to f.
    const bool longSide = to->File < from->File;
    return TRookCastling{longSide, longSide ? 'c' : 'g', longSide ? 'd' : 'f', from->Rank};
}

const TCastling* CastlingOf(const QString& coord)
{
    static const TCastling castlings[] = {
        {"e1g1", 'h', 'f', 1, false}, {"e1c1", 'a', 'd', 1, true},
        {"e8g8", 'h', 'f', 8, false}, {"e8c8", 'a', 'd', 8, true}};
    for (const TCastling& c : castlings)
        if (coord == QLatin1String(c.Coord))
            return &c;
    return nullptr;
}
