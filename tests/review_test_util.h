#pragma once
// A game state, a recording view and a scripted engine, ready for a run.
#include "engine/engine_link.h"
#include "analysis/analysis_run.h"
#include "review/open_game.h"
#include "review/navigation.h"
#include "fake_view.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

// What a user reads of a review: the tree and, for every analysed move, its
// label and commentary.
// The lines of an engine transcript without their time stamps and engine
// numbers: "> uci", "< uciok".
inline QStringList TranscriptDialogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (QString l = QString::fromUtf8(line).section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty); !l.isEmpty())
            lines << (l.startsWith(QLatin1Char('#')) ? l.section(QLatin1Char(' '), 1) : l);
    return lines;
}

inline QStringList Shown(TGameState& state)
{
    QStringList shown = TreeLines(state.Result.Tree);
    TFakeView view;
    const TTreeNode& moves = *state.Result.Tree.Root().Children[0];
    for (std::size_t k = 0; k < moves.Children.size(); ++k) {
        SelectNode(state, view, {0, int(k)});
        shown << view.Memo;
    }
    return shown;
}

struct TRunFixture {
    TGameState state;
    TFakeView view;
    std::unique_ptr<TEngineLink> link;

    // With a transcript path, the dialogue with the engine is written there.
    TRunFixture(const char* pgn, const char* script, const QString& transcript = {})
    {
        TEngineConfig config;
        if (!transcript.isEmpty())
            config.Transcript = TEngineTranscript::Open(transcript).Value();
        config.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
        config.Arguments = {QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script)};
        config.Timeouts.ReadyMs = 500;
        config.Timeouts.SearchMarginMs = 500;
        config.Timeouts.StopMs = 300;
        link = std::make_unique<TEngineLink>(config);
        state.Settings.SearchMs = 50;
        // The scripts answer one search per half-move, as the broad scheme asks.
        state.Settings.Scheme = TSearchScheme::Broad;
        EXPECT_TRUE(OpenGame(state, view, QStringLiteral(LADYEVID_TEST_DATA "/pgn/") + QLatin1String(pgn)).Ok());
    }

    TRunEnd Run() { return RunEndOf(RunAnalysis(state, view, *link)); }
};
