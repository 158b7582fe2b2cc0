#pragma once
// The board (pieces only), the position history and playing coordinate moves.
#include <QString>
#include <array>
#include <vector>

// Squares hold a piece letter ("KQRBNP" White, lower case Black) or '\0' when empty.
struct TBoard {
    std::array<char, 64> squares{};

    static bool IsSquare(char file, int rank) { return file >= 'a' && file <= 'h' && rank >= 1 && rank <= 8; }
    static std::size_t Index(char file, int rank) { return std::size_t(file - 'a') * 8 + std::size_t(rank - 1); }
    char& at(char file, int rank) { return squares[Index(file, rank)]; }
    char at(char file, int rank) const { return squares[Index(file, rank)]; }
    bool operator==(const TBoard&) const = default;
};

TBoard InitialBoard();

struct TPositionHistory {
    std::vector<TBoard> Positions;  // [0] the start, [i+1] after half-move i

    // The position reached last: the one the run plays the next half-move on.
    const TBoard& Last() const { return Positions.back(); }
};

// Writes the initial position into Positions[index], which must exist.
void SetupBoard(TPositionHistory& history, std::size_t index);
// Appends a position: the start position when the history is empty, else a
// copy of the last one.
void PushPosition(TPositionHistory& history);
// Empties the history and pushes the start position.
void ResetHistory(TPositionHistory& history);
// Empties the history and starts it from a set-up position.
void ResetHistory(TPositionHistory& history, const TBoard& start);
