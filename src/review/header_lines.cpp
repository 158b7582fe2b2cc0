/*
 * Builds the three heading strings in a fixed order; a Chess960 start takes precedence over
 * whatever opening the document holds.
 */
#include "review/header_lines.h"

#include "pgn/opening_book.h"
#include "pgn/pgn_tags.h"

QStringList HeaderLines(const TGameDocument& document)
{
    return {PlayersLine(document.Header.Players), EventLine(document.Header), OpeningLineOf(document)};
}

QString OpeningLineOf(const TGameDocument& document)
{
    return document.Start.Chess960 ? QStringLiteral("Chess960") : OpeningLine(document.Opening.Opening);
}
