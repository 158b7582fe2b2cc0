#pragma once
// The tag pairs of a game: players, ratings, event, site, date, start position.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "util/text_decode.h"

// Tag values are kept as the game gives them, nothing when it has no such
// tag; the placeholders a user reads are made where they are shown.
struct TPlayer {
    std::optional<QString> Name;
    uint16_t Elo = 0;  // 0: no rating, never shown
};

using TPlayers = std::array<TPlayer, 2>;  // White, Black

struct TGameTags {
    TPlayers Players;
    std::optional<QString> Event, Site, Date;
    QString Fen;                // the FEN tag's value, empty when absent
    QString Variant;            // the Variant tag's value, empty when absent
    QString Eco, Opening, Variation;  // the game's own classification, empty when absent
};

// Reads the tags from lines [from, to) (to the last line when to is -1). A
// tag is "[Name \"" exactly (one blank, case as written) anywhere in a line,
// its value runs to the first "\"]"; a later occurrence replaces an earlier one.
TGameTags ReadTags(const TTextLines& lines, qsizetype from = 0, qsizetype to = -1);

// The tag pairs of a game's tag section, in their order, values unescaped:
// what an export writes again.
struct TTagPair {
    QString Name, Value;
};
std::vector<TTagPair> ReadTagPairs(const QStringList& gameLines);

// A player's name as shown: "Игрок 1" / "Игрок 2" when the game names none.
QString PlayerName(const TPlayers& players, int side);
// The event, site and date as shown: empty when the game has no such tag, a
// placeholder when its value is empty or unknown ("?"); a date keeps what it
// knows ("1852.??.??" is "1852").
struct TShownTags {
    QString Event, Site, Date;
};
TShownTags ShownTags(const TGameTags& tags);

QString PlayersLine(const TPlayers& players);  // "X (2450) - Игрок 2"
QString EventLine(const TGameTags& tags);      // "event, site, date"

