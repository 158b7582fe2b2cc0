#pragma once
// Builders of engine output for tests: captured Stockfish runs (made by
// scripts/capture-engine.sh) and
// hand-written report sets.
#include "chess/board.h"
#include "chess/apply_move.h"
#include "chess/san_forms.h"
#include "engine/engine_link.h"
#include "analysis/candidate_tables.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct TCapture {
    TBoard Position;
    QStringList Moves;  // coordinate moves of the position command
    TLinesArray Lines;
};

// Piece placement of a FEN: enough for positions given that way.
inline TBoard BoardFromFen(const QString& fen)
{
    TBoard board;
    const QStringList ranks = fen.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('/'));
    for (int r = 0; r < 8 && r < ranks.size(); ++r) {
        char file = 'a';
        for (QChar c : ranks[r]) {
            if (c.isDigit())
                file = char(file + c.digitValue());
            else
                board.at(file++, 8 - r) = char(c.unicode());
        }
    }
    return board;
}

inline TCapture ReadCapture(const char* name)
{
    TCapture capture;
    QFile file(QStringLiteral(LADYEVID_ENGINE_CAPTURES "/") + QLatin1String(name));
    // A missing capture must fail the test, never pass it on no data.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("engine capture missing: " + file.fileName().toStdString());
    QStringList raw;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        if (line.startsWith(QLatin1String("# position startpos"))) {
            capture.Position = InitialBoard();
            capture.Moves = line.section(QStringLiteral(" moves "), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& m : capture.Moves)
                ApplyMove(m, capture.Position);
        } else if (line.startsWith(QLatin1String("# position fen "))) {
            capture.Position = BoardFromFen(line.mid(15));
        } else if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty()) {
            raw << line;
        }
    }
    capture.Lines = GroupEngineLines(raw);
    return capture;
}

// One depth of reports: (variation, score in centipawns) in multipv order.
using TDepthReports = std::vector<std::pair<const char*, int>>;

inline TLinesArray Reports(const std::vector<TDepthReports>& depths)
{
    TLinesArray lines{QString()};
    for (std::size_t d = 0; d < depths.size(); ++d)
        for (std::size_t k = 0; k < depths[d].size(); ++k)
            lines << QStringLiteral("info depth %1 seldepth %1 multipv %2 score cp %3 nodes 10 pv %4")
                         .arg(d + 1)
                         .arg(k + 1)
                         .arg(depths[d][k].second)
                         .arg(QString::fromLatin1(depths[d][k].first));
    return lines;
}

// The reported moves that `san` may stand for by its written forms. The
// hand-written reports of the tests need not be legal moves of the board they
// are read on, so the tests name the played move this way.
inline QStringList PlayedAmong(const std::vector<TDepthReports>& depths, const TBoard& board, const QString& san)
{
    QStringList played;
    for (const TDepthReports& depth : depths)
        for (const auto& [pv, score] : depth) {
            const QString first = QString::fromLatin1(pv).section(QLatin1Char(' '), 0, 0);
            if (!played.contains(first) && WrittenAs(first, board, san))
                played << first;
        }
    return played;
}
