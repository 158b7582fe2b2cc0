#include "review/header_lines.h"

#include "pgn/opening_book.h"
#include "pgn/pgn_tags.h"

QStringList HeaderLines(const TGameDocument& document)
{
    const TTextLines text(document.GameText.join(QLatin1Char('\n')));
    return {PlayersLine(document.Players), EventLine(ReadTags(text)), OpeningLine(document.Opening.Opening)};
}
