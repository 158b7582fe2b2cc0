#include "pgn/game_index.h"

#include "pgn/move_text.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <thread>
#include <QCoreApplication>

namespace {

// The games that start in lines [from, to); the last may run on past `to`.
struct TIndexPart {
    std::vector<TGameEntry> Games;
    int From = 0;  // the line the scan started at
    int Next = 0;  // where the next game may start: at or past `to`
};

TIndexPart IndexPart(const TTextLines& lines, int from, int to)
{
    TIndexPart part;
    part.From = from;
    int at = from;
    while (true) {
        while (at < to && lines[at].trimmed().isEmpty())
            ++at;
        if (at >= to)
            break;
        const TGameExtent game = MeasureGame(lines, at);
        TGameEntry entry;
        entry.FirstLine = at;
        // A game always takes at least its first line, so the scan moves on.
        entry.EndLine = std::max(game.EndLine, at + 1);
        entry.Tags = ReadTags(lines, at, entry.EndLine);
        entry.Result = game.Result;
        entry.HalfMoves = game.HalfMoves;
        at = entry.EndLine;
        part.Games.push_back(std::move(entry));
    }
    part.Next = at;
    return part;
}

// A line where a game plausibly starts: a tag line after an empty one, at or
// after `from`. Whether a game really starts there only the scan before it can
// tell (the line may sit inside a comment).
int LikelyGameStart(const TTextLines& lines, int from)
{
    for (int i = std::max(from, 1); i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1Char('[')) && lines[i - 1].trimmed().isEmpty())
            return i;
    return int(lines.size());
}

}  // namespace

std::vector<TGameEntry> IndexGames(const TTextLines& lines, int threads)
{
    // Large files are cut into parts at likely game starts and the parts are
    // scanned at once, one per core. A part counts only when the scan before
    // it ends exactly where it begins; otherwise that stretch is scanned again
    // in order, so the index is always the one a single scan gives.
    constexpr int kLinesPerPart = 200000;
    const int size = int(lines.size());
    if (threads <= 0)
        threads = int(std::thread::hardware_concurrency());
    const int parts = std::clamp(size / kLinesPerPart, 1, std::max(1, threads));
    std::vector<int> starts{0};
    for (int k = 1; k < parts; ++k)
        if (const int start = LikelyGameStart(lines, std::max(starts.back() + 1, int(qint64(size) * k / parts)));
            start < size)
            starts.push_back(start);
    starts.push_back(size);
    std::vector<std::future<TIndexPart>> later;
    for (std::size_t k = 1; k + 1 < starts.size(); ++k)
        later.push_back(std::async(std::launch::async, IndexPart, std::cref(lines), starts[k], starts[k + 1]));
    TIndexPart whole = IndexPart(lines, 0, starts[1]);
    for (std::size_t k = 0; k < later.size(); ++k) {
        TIndexPart part = later[k].get();
        if (whole.Next != part.From)
            part = IndexPart(lines, whole.Next, starts[k + 2]);
        whole.Games.insert(whole.Games.end(), std::make_move_iterator(part.Games.begin()),
                           std::make_move_iterator(part.Games.end()));
        whole.Next = part.Next;
    }
    for (std::size_t n = 0; n < whole.Games.size(); ++n)
        whole.Games[n].Number = int(n) + 1;
    return std::move(whole.Games);
}

QStringList GameListLines(const std::vector<TGameEntry>& games)
{
    QStringList lines;
    for (const TGameEntry& g : games)
        lines << QCoreApplication::translate("GameIndex", "%1. %2, %3, %4, %5, %6 п/х")
                     .arg(g.Number)
                     .arg(PlayersLine(g.Tags.Players), g.Result.isEmpty() ? QStringLiteral("*") : g.Result,
                          ShownTags(g.Tags).Date, ShownTags(g.Tags).Event)
                     .arg(g.HalfMoves);
    return lines;
}
