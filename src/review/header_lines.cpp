#include "review/header_lines.h"

#include "pgn/opening_book.h"
#include "pgn/pgn_tags.h"

QStringList HeaderLines(const TGameDocument& document)
{
    return {PlayersLine(document.Header.Players), EventLine(document.Header), OpeningLine(document.Opening.Opening)};
}
