#pragma once
// The pieces as pictures: the "cburnett" SVG set, built into the programs,
// drawn by the window and inlined once in the web page.
#include <QByteArray>

// The SVG document of a board piece letter ("KQRBNP" White, lower case
// Black); empty for any other letter.
QByteArray PieceSvg(char piece);

// Every piece as an SVG <symbol> with the id "piece-" and its letter
// ("piece-N", "piece-n"), for a page that draws them with <use>.
QByteArray PieceSymbols();
