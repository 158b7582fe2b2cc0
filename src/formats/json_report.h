#pragma once
// The whole analysis as one JSON document; docs/json.md describes it.
#include "review/game_state.h"
#include "review/move_memo.h"

#include <QByteArray>
#include <QStringList>

// The version of the documents' layout: a reader checks it before it reads
// them, and it grows when a key changes meaning or goes away.
constexpr int kJsonFormat = 1;

// The games of a file: number, players, ratings, result, date, event, half-moves.
QByteArray GameListJson(const std::vector<TGameEntry>& games);

// Without `withTree` the document leaves out its largest part, the result
// tree, which holds nothing the moves do not (the web page shows no tree).
QByteArray JsonReport(const TGameState& state, const QString& playersLine, const QString& eventLine,
                      const std::vector<TMoveMemo>& analysed, const QString& end, bool withTree = true);
