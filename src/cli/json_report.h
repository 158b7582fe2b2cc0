#pragma once
// The whole analysis as one JSON document.
#include "review/game_state.h"

#include <QByteArray>
#include <QStringList>

struct TMoveReport {
    QString Label, Commentary;
};

QByteArray JsonReport(const TGameState& state, const QString& playersLine, const QString& eventLine,
                      const std::vector<TMoveReport>& analysed, const QString& end);
