#pragma once
// The games of a file in a table to choose from: sortable by any column,
// filtered by what is typed; Enter or a double click opens the game.
#include "pgn/game_index.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

class TGameChooser : public QDialog {
    Q_OBJECT

public:
    TGameChooser(const std::vector<TGameEntry>& games, int current, QWidget* parent = nullptr);
    // The chosen game's number (1-based), or 0 when none is.
    int Chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter(const QString& text);

    QLineEdit* filter_ = nullptr;
    QTableWidget* table_ = nullptr;
};

// Shows the chooser; the chosen game's number, or 0 when the user cancelled.
int ChooseGame(const std::vector<TGameEntry>& games, int current, QWidget* parent);
