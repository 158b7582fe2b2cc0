#include "pgn/opening_book.h"

#include "chess/fen.h"
#include "pgn/game_index.h"
#include "pgn/game_line.h"
#include "util/in_shares.h"

#include <QtGlobal>
#include <algorithm>
#include <mutex>
#include <QCoreApplication>

namespace {

// How far into a game a named position is looked for: twenty moves.
constexpr int kNamingPlies = 40;

QByteArray PositionKey(const TBoard& board, int sideToMove)
{
    QByteArray key(board.squares.data(), qsizetype(board.squares.size()));
    key.append(char('0' + sideToMove));
    return key;
}

// The standard start: the only one the classification's lines start from.
const TFenPosition& StandardStart()
{
    static const TFenPosition start = ParseFen(QString::fromLatin1(kStandardStartFen)).Value();
    return start;
}

}  // namespace

TResult<TOpeningBook> TOpeningBook::Read(const QString& path)
{
    // pgn-extract's classification is 0.25 MB; one many times larger is no classification.
    constexpr qint64 kMaxClassificationBytes = qint64(16) << 20;
    const TResult<TTextLines> read = ReadTextLinesAtMost(path, kMaxClassificationBytes);
    if (!read)
        return TError{read.Error()};
    const TTextLines& lines = read.Value();
    // The lines are played out at once, one share per core (the program waits
    // for the book before a game is shown), then taken in their order.
    const std::vector<TGameEntry> entries = IndexGames(lines);
    std::vector<TGameLine> played(entries.size());
    InShares(entries.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            played[k] = ReadGameLine(lines.Mid(entries[k].FirstLine, entries[k].EndLine - entries[k].FirstLine), StandardStart());
    });
    TOpeningBook book;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const TGameEntry& entry = entries[k];
        const TGameLine& line = played[k];
        if (entry.HalfMoves == 0 || line.Coords.size() != entry.HalfMoves)
            continue;
        TOpening opening{entry.Tags.Eco, entry.Tags.Opening, entry.Tags.Variation, int(line.Coords.size())};
        book.longest_ = std::max(book.longest_, opening.Plies);
        for (int ply = 1; ply < opening.Plies; ++ply)
            if (const QByteArray key = PositionKey(line.Positions[std::size_t(ply)], ply % 2); !book.positions_.contains(key))
                book.positions_.insert(key, -1);
        // Two lines that reach one position: the first listed names it.
        const QByteArray key = PositionKey(line.Positions.back(), opening.Plies % 2);
        if (book.positions_.value(key, -1) < 0) {
            book.positions_.insert(key, int(book.openings_.size()));
            book.openings_.push_back(std::move(opening));
        }
    }
    if (book.openings_.empty())
        return TError{QCoreApplication::translate("OpeningBook", "В файле классификации дебютов %1 нет ни одной читаемой линии.").arg(path)};
    return book;
}

TOpeningClass TOpeningBook::Classify(const QStringList& gameText) const
{
    // Only as far as a named position may come is followed: most of a game's
    // text is never played out here.
    return Classify(ReadGameLine(gameText, StandardStart(), [this](const TBoard&, int ply) {
        return ply <= std::min(longest_, kNamingPlies);
    }));
}

bool TOpeningBook::InBook(const TBoard& position, int ply) const
{
    return ply <= longest_ && positions_.contains(PositionKey(position, ply % 2));
}

TOpeningClass TOpeningBook::Classify(const TGameLine& line) const
{
    TOpeningClass result;
    while (result.BookPlies < int(line.Coords.size()) &&
           InBook(line.Positions[std::size_t(result.BookPlies) + 1], result.BookPlies + 1))
        ++result.BookPlies;
    // The name is that of the deepest classified position the game reaches in
    // its first moves, by whatever order: a game may leave the book's lines
    // and come back to a named position by transposition.
    const int reach = std::min({int(line.Coords.size()), longest_, kNamingPlies});
    for (int ply = reach; ply > 0 && !result.Opening.Known(); --ply)
        if (const int named = positions_.value(PositionKey(line.Positions[std::size_t(ply)], ply % 2), -1); named >= 0) {
            result.Opening = openings_[std::size_t(named)];
            result.Opening.Plies = ply;
        }
    return result;
}

QString OpeningLine(const TOpening& opening)
{
    QString text = opening.Eco;
    if (!opening.Name.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + opening.Name;
    if (!opening.Variation.isEmpty())
        text += QStringLiteral(", ") + opening.Variation;
    return text;
}

QString OpeningBookPath()
{
    const QString chosen = qEnvironmentVariable("LADYEVID_ECO_FILE");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/pgn-extract/eco.pgn") : chosen;
}

std::shared_ptr<const TOpeningBook> ProgramOpeningBook(QString& notice)
{
    static std::once_flag once;
    static std::shared_ptr<const TOpeningBook> book;
    static QString reason;
    std::call_once(once, [] {
        TResult<TOpeningBook> read = TOpeningBook::Read(OpeningBookPath());
        if (read) {
            book = std::make_shared<const TOpeningBook>(std::move(read).Value());
        } else {
            book = std::make_shared<const TOpeningBook>();
            reason = QCoreApplication::translate("OpeningBook", "Дебюты не будут названы, книжные ходы не будут отмечены: %1 "
                                    "(классификация дебютов берётся из пакета pgn-extract).")
                         .arg(read.Error());
        }
    });
    notice = std::exchange(reason, QString());
    return book;
}

void NameOpenings(std::vector<TGameEntry>& games, const TTextLines& lines, const TOpeningBook& book)
{
    const auto name = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            TGameEntry& game = games[k];
            const TGameTags& tags = game.Tags;
            TOpening opening{tags.Eco, tags.Opening, tags.Variation, 0};
            if (!opening.Known() && tags.Fen.isEmpty())
                opening = book.Classify(lines.Mid(game.FirstLine, game.EndLine - game.FirstLine)).Opening;
            game.Opening = OpeningLine(opening);
        }
    };
    // A database without ECO tags is played out game by game: one share per core.
    InShares(games.size(), name);
}
