#pragma once
// The tag pairs of a game: players, ratings, event, site, date, start position.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "util/text_decode.h"

struct TPlayer {
    QString Name;
    uint16_t Elo = 0;  // 0: no rating, never shown
};

using TPlayers = std::array<TPlayer, 2>;  // White, Black

TPlayers DefaultPlayers();

struct TGameTags {
    TPlayers Players = DefaultPlayers();
    QString Event, Site, Date;  // empty when the tag is absent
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

QString PlayersLine(const TPlayers& players);  // "X (2450) - Игрок 2"
QString EventLine(const TGameTags& tags);      // "event, site, date"

