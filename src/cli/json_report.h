#pragma once
// The whole analysis as one JSON document.
#include "review/game_state.h"

#include <QByteArray>
#include <QStringList>

struct TMoveReport {
    QString Label, Commentary;
};

// The games of a file: number, players, ratings, result, date, event, half-moves.
QByteArray GameListJson(const std::vector<TGameEntry>& games);

QByteArray JsonReport(const TGameState& state, const QString& playersLine, const QString& eventLine,
                      const std::vector<TMoveReport>& analysed, const QString& end);
