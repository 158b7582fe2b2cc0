#pragma once
// Helpers shared by the tests: boards from a compact description, printing.
#include "chess/board.h"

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
