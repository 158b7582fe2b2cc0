#pragma once
// What a move is, as any notation of it needs: the mover, a capture, a
// promotion, castling and the check or mate sign. Told once from the board
// when a move is read, so that nothing reads it back from display text.
#include <cstdint>

struct TMoveForm {
    char Piece = '\0';      // 'K', 'Q', 'R', 'B' or 'N' of the mover; '\0' for a pawn
    char Promotion = '\0';  // 'Q', 'R', 'B' or 'N' of a promotion
    char Sign = '\0';       // '+' or '#' as the game's text writes it
    uint8_t Castles = 0;    // 0 none, 1 short, 2 long
    bool Capture = false;

    bool operator==(const TMoveForm&) const = default;
};
