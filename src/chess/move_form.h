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
    bool Capture = false;    // as the long notation marks it: the game's "x", or a piece on the target
    bool EnPassant = false;  // a pawn's diagonal step onto an empty square
    bool Check = false;          // the move gives check, as the board shows
    uint8_t Disambiguation = 0;  // what SAN adds for another such piece: 1 the file, 2 the rank, 3 both

    bool operator==(const TMoveForm&) const = default;
};

// Whether the move takes a piece: on its target square, or en passant.
constexpr bool TakesPiece(const TMoveForm& form)
{
    return form.Capture || form.EnPassant;
}
