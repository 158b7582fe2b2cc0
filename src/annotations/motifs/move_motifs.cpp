/*
 * Flattens the engine's linked move records into coordinate lists and has ReadMotifs read each
 * from its own starting position and side. The results keep pointers into those records, which
 * must outlive them.
 */
#include "annotations/motifs/move_motifs.h"

#include "annotations/motifs/board_attacks.h"
#include "chess/apply_move.h"

namespace {

TLineMotifs ReadLine(const TMove* first, const TBoard& start, int side, const QString& lastCoord, char lastTaken)
{
    TLineMotifs line;
    line.First = first;
    if (first == nullptr)
        return line;
    TMotifLine reading;
    reading.Start = start;
    reading.Side = side;
    reading.LastCoord = lastCoord;
    reading.LastTaken = lastTaken;
    for (const TMove* m = first; m != nullptr; m = m->Next)
        reading.Moves << m->Coord.str();
    line.Motifs = ReadMotifs(reading);
    return line;
}

}  // namespace

TMoveMotifs ReadMoveMotifs(const TMove& move, const TBoard& before, const TPriorMove& prior)
{
    TMoveMotifs motifs;
    const QString coord = move.Coord.str();
    TBoard after = before;
    // A move that cannot be applied leaves all three lines empty.
    if (!ApplyMove(coord, after))
        return motifs;
    motifs.Own = ReadLine(&move, before, move.Side, prior.Coord, prior.Took);
    // The reply starts from `after` with the other side to play (0 becomes 1); the capture is
    // looked up on `before`, where the taken piece still stands.
    motifs.Answer = ReadLine(move.Next, after, move.Side ^ 1, coord, TakenBy(before, coord));
    if (const TMove* best = move.Candidates.Deepest(0); best != nullptr && best->Coord.str() != coord)
        motifs.Better = ReadLine(best, before, move.Side, prior.Coord, prior.Took);
    return motifs;
}

const TMove* LineRecord(const TLineMotifs& line, int ply)
{
    const TMove* m = line.First;
    // Ply 0 gives First itself.
    for (int k = 0; k < ply && m != nullptr; ++k)
        m = m->Next;
    return m;
}
