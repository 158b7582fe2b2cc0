#pragma once
// The engine's best lines of the position the board shows: those the review
// stored at once, and, while the user has it switched on, those of the
// engine thinking on there, deeper as it goes (TLiveEngine). It stays quiet
// during a run, which has the engine's time, and during a training, whose
// answer the lines would give away.
#include "analysis/engine_lines.h"
#include "live_engine.h"

#include <QWidget>

class QLabel;
class QToolButton;

class TEnginePanel : public QWidget {
    Q_OBJECT

public:
    explicit TEnginePanel(QWidget* parent = nullptr);

    // The position shown now, with what the review stored of it and the
    // engine to think with; a move that cannot be played there shows nothing.
    void Follow(const TGameState& state, const TShownLine& line, const TEngineConfig& engine);
    // A run or a training holds the panel; it follows again with the next position.
    void Hold(const QString& why);
    // The engine thinks on the shown position, or stops.
    void SetThinking(bool on);
    bool Thinking() const;

private:
    void ShowLines(const QStringList& lines, const QString& status);

    QToolButton* toggle_;
    QLabel* status_;
    QLabel* lines_;
    TLiveEngine live_;
    std::optional<TLiveAsk> shown_;  // the position shown and how to think on it
    QStringList stored_;             // the review's lines of it
};
