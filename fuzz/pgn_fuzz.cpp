// Feeds arbitrary bytes through the game reader: decoding, the index of the
// games, tags, move text and the FEN of each game, and the FEN reader itself.
#include "chess/fen.h"
#include "pgn/game_index.h"
#include "pgn/move_text.h"
#include "pgn/pgn_tags.h"
#include "util/text_decode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const TTextLines lines(DecodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    int previousEnd = 0;
    for (const TGameEntry& entry : IndexGames(lines)) {
        if (entry.FirstLine < previousEnd || entry.EndLine <= entry.FirstLine || entry.EndLine > lines.size())
            __builtin_trap();
        previousEnd = entry.EndLine;
        const TGameMoveText game = ReadGameMoveText(lines, entry.FirstLine);
        if (int(game.Moves.size()) != entry.HalfMoves)
            __builtin_trap();
        for (const TMoveText& move : game.Moves)
            if (move.San.isEmpty() || move.San.size() > 6)
                __builtin_trap();
        (void)PlayersLine(entry.Tags.Players);
        (void)EventLine(entry.Tags);
        if (const TResult<TFenPosition> start = ParseFen(entry.Tags.Fen); start && start.Value().MoveNumber < 1)
            __builtin_trap();
    }
    if (!lines.isEmpty())
        (void)ParseFen(lines[0].toString());
    return 0;
}
