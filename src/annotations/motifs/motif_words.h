#pragma once
// The words the commentary fills a motif's placeholders with: a piece's name
// in the grammatical case the rules file's sentence needs, and the pieces a
// motif hits as a list, in the language in use.
#include "annotations/motifs/motif_reader.h"

#include <QString>

enum class TWordCase { Nominative, Accusative, Instrumental };

// "конь", "коня", "конём" (English "knight"); empty for no piece.
QString PieceWord(char piece, TWordCase wordCase);
// "короля e8 и ладью a8" ("the king on e8 and the rook on a8"): the pieces on
// the motif's targets, in the accusative.
QString TargetWords(const TMotif& motif);
