#pragma once
// A review as one web page that needs nothing but a browser: the board and
// pieces drawn in SVG by the page's own small script, the review's data as
// the --json document embedded in it, the texts in the review's language,
// and no request for anything outside the file. A batch adds an index page.
#include "review/game_state.h"
#include "review/move_memo.h"

#include <QByteArray>
#include <QString>
#include <vector>

// `header`: the players, event and opening lines; `analysed`: the memo of
// each analysed half-move; `end`: how the run ended, as the JSON says it.
QByteArray HtmlReport(const TGameState& state, const QStringList& header, const std::vector<TMoveMemo>& analysed,
                      const QString& end);

// One game of a batch as its index lists it.
struct THtmlIndexEntry {
    int GameNumber = 0;
    QString Players, Event, Result;
    QString Page;  // the game's page, relative to the index
    int Analysed = 0, HalfMoves = 0;
    double Accuracy[2] = {0, 0};
};

QByteArray HtmlIndex(const QString& fileName, const std::vector<THtmlIndexEntry>& games, QChar decimalSeparator);
