/*
 * Fills a TGameTags from the lines of a game and joins its fields into two display lines. ReadTags
 * tries the openers it knows on each line through TagValue; ratings then pass through RatingOf,
 * and event, site and date through OrPlaceholder. PlayersLine and EventLine work from the stored
 * fields alone.
 */
#include "review/pgn_tags.h"

TPlayers DefaultPlayers()
{
    return {TPlayer{QStringLiteral("Игрок 1"), 0}, TPlayer{QStringLiteral("Игрок 2"), 0}};
}

namespace {

// The value of a tag in the line, or nothing when the opener does not occur.
bool TagValue(const QString& line, QLatin1String opener, QString& value)
{
    const qsizetype at = line.indexOf(opener);
    if (at < 0)
        return false;
    const QStringView rest = QStringView(line).mid(at + opener.size());
    const qsizetype end = rest.indexOf(QLatin1String("\"]"));
    // An opener without a closing "\"]" still counts as found, with an empty value, so the caller
    // overwrites what an earlier line gave. In `[White "A"]` the opener takes 8 characters and the
    // rest, `A"]`, yields A.
    value = end < 0 ? QString() : rest.left(end).toString();
    return true;
}

// A rating that is not a number ("?", "-", empty) counts as no rating.
uint16_t RatingOf(const QString& value)
{
    bool ok = false;
    const qlonglong n = value.trimmed().toLongLong(&ok);
    return ok ? uint16_t(n) : 0;
}

QString OrPlaceholder(const QString& value, const char* placeholder)
{
    return value.isEmpty() || value.contains(QLatin1Char('?')) ? QString::fromUtf8(placeholder) : value;
}

}  // namespace

TGameTags ReadTags(const QStringList& lines)
{
    TGameTags tags;
    QString v;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char('[')))
            continue;
        // The tests are independent, not an else chain, so several tags on one line are all read.
        if (TagValue(line, QLatin1String("[White \""), v))
            tags.Players[0].Name = v;
        if (TagValue(line, QLatin1String("[Black \""), v))
            tags.Players[1].Name = v;
        if (TagValue(line, QLatin1String("[WhiteElo \""), v))
            tags.Players[0].Elo = RatingOf(v);
        if (TagValue(line, QLatin1String("[BlackElo \""), v))
            tags.Players[1].Elo = RatingOf(v);
        if (TagValue(line, QLatin1String("[Event \""), v))
            tags.Event = OrPlaceholder(v, "[Событие неизвестно]");
        if (TagValue(line, QLatin1String("[Site \""), v))
            tags.Site = OrPlaceholder(v, "[Место неизвестно]");
        if (TagValue(line, QLatin1String("[Date \""), v))
            tags.Date = OrPlaceholder(v, "[Дата неизвестно]");
        if (TagValue(line, QLatin1String("[FEN \""), v))
            tags.Fen = v;
        if (TagValue(line, QLatin1String("[Variant \""), v))
            tags.Variant = v;
    }
    return tags;
}

QString PlayersLine(const TPlayers& players)
{
    auto part = [](const TPlayer& p) {
        return p.Elo > 0 ? p.Name + QStringLiteral(" (") + QString::number(p.Elo) + QLatin1Char(')') : p.Name;
    };
    return part(players[0]) + QStringLiteral(" - ") + part(players[1]);
}

QString EventLine(const TGameTags& tags)
{
    return tags.Event + QStringLiteral(", ") + tags.Site + QStringLiteral(", ") + tags.Date;
}

