// Feeds arbitrary bytes through the game reader: decoding, tags and move text.
#include "review/move_text.h"
#include "review/pgn_tags.h"
#include "util/text_decode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QStringList lines = SplitLines(DecodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    const TFirstGame game = ReadFirstGame(lines);
    if (game.EndLine < 0 || game.EndLine > lines.size())
        __builtin_trap();
    for (const TMoveText& move : game.Moves)
        if (move.San.isEmpty() || move.San.size() > 6)
            __builtin_trap();
    const TGameTags tags = ReadTags(lines.mid(0, game.EndLine));
    (void)PlayersLine(tags.Players);
    (void)EventLine(tags);
    (void)StartsFromSetUpPosition(tags);
    return 0;
}
