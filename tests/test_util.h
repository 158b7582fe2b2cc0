#pragma once
// Helpers shared by the tests: boards from a compact description, printing.
#include "chess/board.h"
#include "chess/legal_moves.h"
#include "chess/move.h"

#include <QString>
#include <ostream>
#include <stdexcept>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// "Ke1 Rh1 pd5" places a White king on e1, a White rook on h1 and a Black pawn on d5.
inline TBoard BoardWith(const std::string& pieces)
{
    TBoard board;
    std::size_t i = 0;
    while (i < pieces.size()) {
        if (pieces[i] == ' ') { ++i; continue; }
        if (i + 2 >= pieces.size())
            throw std::invalid_argument("board description cut short: " + pieces);
        board.at(pieces[i + 1], pieces[i + 2] - '0') = pieces[i];
        i += 3;
    }
    return board;
}

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The form a long notation with Russian letters describes ("Кg1-f3", "e4xd5",
// "e7-e8Ф+", "0-0"): tables of moves stay readable.
inline TMoveForm FormOf(const char* notation)
{
    QString rest = Q(notation);
    TMoveForm f;
    if (rest.startsWith(QLatin1String("0-0"))) {
        f.Castles = rest.startsWith(QLatin1String("0-0-0")) ? 2 : 1;
        return f;
    }
    static const std::pair<const char*, char> letters[] = {{"Кр", 'K'}, {"Ф", 'Q'}, {"Л", 'R'}, {"С", 'B'}, {"К", 'N'}};
    for (const auto& [letter, piece] : letters)
        if (rest.startsWith(Q(letter))) {
            f.Piece = piece;
            rest.remove(0, Q(letter).size());
            break;
        }
    f.Capture = rest.contains(QLatin1Char('x'));
    if (rest.endsWith(QLatin1Char('+')) || rest.endsWith(QLatin1Char('#'))) {
        f.Sign = rest.back().toLatin1();
        rest.chop(1);
    }
    for (const auto& [letter, piece] : letters)
        if (rest.mid(5) == Q(letter))
            f.Promotion = piece;
    return f;
}

// Gives a move the form and the squares of a long notation ("0-0" keeps its coordinate).
inline void SetNotation(TMove& m, const char* notation)
{
    m.Form = FormOf(notation);
    QString squares;
    for (const QChar c : Q(notation))
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('h')) || (c >= QLatin1Char('1') && c <= QLatin1Char('8')))
            squares += c;
    if (squares.size() == 4)
        m.Coord = squares;
}

// The legal moves a played move's text stands for, as a review matches the engine's lines against them.
inline QStringList PlayedOn(const TBoard& board, const TMove& move, const TMove* previous = nullptr)
{
    return LegalCoordsForSan(move.San, board, move.Side, previous != nullptr ? previous->Coord.str() : QString());
}
