#include "pgn/pgn_tags.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>

namespace {

// The highest rating a tag may give: far above any player's.
constexpr qlonglong kHighestRating = 4000;

// A rating that is not a number ("?", "-", empty) counts as no rating.
uint16_t RatingOf(const QString& value)
{
    bool ok = false;
    const qlonglong n = value.trimmed().toLongLong(&ok);
    // A rating no player has ("70000", "-1") is as unknown as "?".
    return ok && n > 0 && n <= kHighestRating ? uint16_t(n) : 0;
}

// A tag value as meant: "\\" stands for a backslash and "\"" for a quote.
QString UnescapedTagValue(QStringView raw)
{
    QString value;
    for (qsizetype k = 0; k < raw.size(); ++k) {
        if (raw[k] == QLatin1Char('\\') && k + 1 < raw.size())
            ++k;
        value += raw[k];
    }
    return value;
}

// Where a tag value ends in its line: the first '"' followed by ']' that no
// backslash escapes (a value may hold "\"]"); -1 when the line has none.
qsizetype ValueEnd(QStringView rest)
{
    for (qsizetype k = 0; k + 1 < rest.size(); ++k) {
        if (rest[k] == QLatin1Char('\\'))
            ++k;
        else if (rest[k] == QLatin1Char('"') && rest[k + 1] == QLatin1Char(']'))
            return k;
    }
    return -1;
}

QString Shown(const std::optional<QString>& value, const char* placeholder)
{
    if (!value)
        return QString();
    return value->isEmpty() || value->contains(QLatin1Char('?')) ? QCoreApplication::translate("PgnTags", placeholder) : *value;
}

// "1852.??.??" -> "1852", "1852.03.??" -> "1852.03": the parts a date knows.
std::optional<QString> KnownDate(const std::optional<QString>& date)
{
    if (!date)
        return std::nullopt;
    QString known = *date;
    while (known.endsWith(QLatin1String(".??")))
        known.chop(3);
    return known;
}

}  // namespace

TGameTags ReadTags(const TTextLines& lines, qsizetype from, qsizetype to)
{
    enum TTag { White, Black, WhiteElo, BlackElo, Event, Site, Date, Fen, Variant, Eco, Opening, Variation, TagCount };
    static const QLatin1String names[TagCount] = {
        QLatin1String("White"), QLatin1String("Black"), QLatin1String("WhiteElo"), QLatin1String("BlackElo"),
        QLatin1String("Event"), QLatin1String("Site"),  QLatin1String("Date"),     QLatin1String("FEN"),
        QLatin1String("Variant"), QLatin1String("ECO"),   QLatin1String("Opening"),  QLatin1String("Variation")};
    TGameTags tags;
    const qsizetype end = to < 0 ? lines.size() : to;
    for (qsizetype i = from; i < end; ++i) {
        const QStringView line = lines[i];
        // One pass over the line's openers "[Name \"": the first opener of a
        // name in a line counts, and a later line replaces an earlier one.
        bool seen[TagCount] = {};
        for (qsizetype at = line.indexOf(QLatin1Char('[')); at >= 0; at = line.indexOf(QLatin1Char('['), at + 1)) {
            const qsizetype blank = line.indexOf(QLatin1String(" \""), at + 1);
            if (blank < 0)
                break;
            const QStringView name = line.mid(at + 1, blank - at - 1);
            // Sizes first: most names are not wanted, and comparing sizes is free.
            const auto known = std::find_if(std::begin(names), std::end(names), [&](QLatin1String n) {
                return n.size() == name.size() && n == name;
            });
            if (known == std::end(names) || seen[known - std::begin(names)])
                continue;
            seen[known - std::begin(names)] = true;
            const QStringView rest = line.mid(blank + 2);
            const qsizetype close = ValueEnd(rest);
            QString v = close < 0 ? QString() : UnescapedTagValue(rest.left(close));
            // A value broken over two lines: the line end counts as a blank.
            if (const qsizetype next = i + 1 < end ? ValueEnd(lines[i + 1]) : -1; close < 0 && next >= 0)
                v = UnescapedTagValue(rest.toString() + QLatin1Char(' ') + lines[i + 1].left(next).toString());
            switch (TTag(known - std::begin(names))) {
            case White: tags.Players[0].Name = v; break;
            case Black: tags.Players[1].Name = v; break;
            case WhiteElo: tags.Players[0].Elo = RatingOf(v); break;
            case BlackElo: tags.Players[1].Elo = RatingOf(v); break;
            case Event: tags.Event = v; break;
            case Site: tags.Site = v; break;
            case Date: tags.Date = v; break;
            case Fen: tags.Fen = v; break;
            case Variant: tags.Variant = v; break;
            case Eco: tags.Eco = v; break;
            case Opening: tags.Opening = v; break;
            case Variation: tags.Variation = v; break;
            case TagCount: break;
            }
        }
    }
    return tags;
}

std::vector<TTagPair> ReadTagPairs(const QStringList& gameLines)
{
    // The tag section ends where the first character that is not a tag is;
    // a value may run on over a line end, which counts as a blank.
    const QString text = gameLines.join(QLatin1Char(' '));
    std::vector<TTagPair> pairs;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at].isSpace())
            ++at;
    };
    while (true) {
        skipBlanks();
        if (at >= text.size() || text[at] != QLatin1Char('['))
            break;
        const qsizetype nameStart = ++at;
        while (at < text.size() && !text[at].isSpace() && text[at] != QLatin1Char('"') && text[at] != QLatin1Char(']'))
            ++at;
        TTagPair pair{text.mid(nameStart, at - nameStart), QString()};
        skipBlanks();
        if (at < text.size() && text[at] == QLatin1Char('"')) {
            const qsizetype valueStart = ++at;
            for (; at < text.size() && text[at] != QLatin1Char('"'); ++at)
                if (text[at] == QLatin1Char('\\') && at + 1 < text.size())
                    ++at;
            pair.Value = UnescapedTagValue(QStringView(text).mid(valueStart, at - valueStart));
            ++at;
        }
        while (at < text.size() && text[at] != QLatin1Char(']'))
            ++at;
        ++at;
        if (!pair.Name.isEmpty())
            pairs.push_back(std::move(pair));
    }
    return pairs;
}

QString PlayerName(const TPlayers& players, int side)
{
    const std::optional<QString>& name = players[std::size_t(side)].Name;
    return name ? *name : side == 0 ? QCoreApplication::translate("PgnTags", "Игрок 1") : QCoreApplication::translate("PgnTags", "Игрок 2");
}

TShownTags ShownTags(const TGameTags& tags)
{
    return {Shown(tags.Event, QT_TRANSLATE_NOOP("PgnTags", "[Событие неизвестно]")),
            Shown(tags.Site, QT_TRANSLATE_NOOP("PgnTags", "[Место неизвестно]")),
            Shown(KnownDate(tags.Date), QT_TRANSLATE_NOOP("PgnTags", "[Дата неизвестна]"))};
}

QString PlayersLine(const TPlayers& players)
{
    auto part = [&players](int side) {
        const int elo = players[std::size_t(side)].Elo;
        return elo > 0 ? PlayerName(players, side) + QStringLiteral(" (") + QString::number(elo) + QLatin1Char(')')
                       : PlayerName(players, side);
    };
    return part(0) + QStringLiteral(" - ") + part(1);
}

QString EventLine(const TGameTags& tags)
{
    const TShownTags shown = ShownTags(tags);
    return shown.Event + QStringLiteral(", ") + shown.Site + QStringLiteral(", ") + shown.Date;
}

