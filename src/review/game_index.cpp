/*
 * Cuts a file's lines into games in one forward pass and turns the resulting entries into rows for
 * a list. Each game starts at the first non-blank line at or after the end of the one before it,
 * so FirstLine and EndLine count from the start of the whole list.
 */
#include "review/game_index.h"

#include "review/move_text.h"

std::vector<TGameEntry> IndexGames(const QStringList& lines)
{
    std::vector<TGameEntry> games;
    int at = 0;
    while (true) {
        while (at < lines.size() && lines[at].trimmed().isEmpty())
            ++at;
        // Blank lines at the end make no entry, and blank or empty input gives an empty list.
        if (at >= lines.size())
            break;
        const TGameExtent game = MeasureGame(lines, at);
        TGameEntry entry;
        entry.Number = int(games.size()) + 1;
        entry.FirstLine = at;
        // A game always takes at least its first line, so the scan moves on.
        entry.EndLine = std::max(game.EndLine, at + 1);
        entry.Tags = ReadTags(lines.mid(at, entry.EndLine - at));
        entry.Result = game.Result;
        entry.HalfMoves = game.HalfMoves;
        at = entry.EndLine;
        games.push_back(std::move(entry));
    }
    return games;
}

QStringList GameListLines(const std::vector<TGameEntry>& games)
{
    QStringList lines;
    for (const TGameEntry& g : games)
        lines << QStringLiteral("%1. %2, %3, %4, %5, %6 п/х")
                     .arg(g.Number)
                     .arg(PlayersLine(g.Tags.Players), g.Result.isEmpty() ? QStringLiteral("*") : g.Result,
                          g.Tags.Date, g.Tags.Event)
                     .arg(g.HalfMoves);
    return lines;
}
