#include "pgn/own_annotations.h"

#include "pgn/move_text.h"

#include <algorithm>

namespace {

bool EndsToken(QChar c)
{
    return c.isSpace() || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('(') ||
           c == QLatin1Char(')') || c == QLatin1Char(';');
}

// The move text of a game's lines: what follows its tag section (a tag line
// may carry move text after its last "]"), "%" lines left out.
QString MoveText(const QStringList& lines)
{
    QString text;
    bool moves = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('%')))
            continue;
        if (!moves && line.trimmed().startsWith(QLatin1Char('['))) {
            text += line.mid(line.lastIndexOf(QLatin1Char(']')) + 1) + QLatin1Char('\n');
            continue;
        }
        moves = moves || !line.trimmed().isEmpty();
        text += line + QLatin1Char('\n');
    }
    return text;
}

// Rewrites the ";" comment at `at` as a braced one: a variation is written
// back on as many lines as it takes.
void BraceLineComment(QString& text, qsizetype at)
{
    qsizetype end = text.indexOf(QLatin1Char('\n'), at);
    if (end < 0)
        end = text.size();
    for (qsizetype k = at + 1; k < end; ++k)
        if (text[k] == QLatin1Char('}'))
            text[k] = QLatin1Char(')');
    text[at] = QLatin1Char('{');
    text.insert(end, QLatin1Char('}'));
}

}  // namespace

int GlyphNag(QStringView glyph)
{
    static const char* const glyphs[] = {"!", "?", "!!", "??", "!?", "?!"};
    for (int k = 0; k < 6; ++k)
        if (glyph == QLatin1String(glyphs[k]))
            return k + 1;
    return 0;
}

namespace {

// A token of the main line: a NAG of the move before, or a move (with its
// glyph as a NAG). False at the result, which ends the move text.
bool TakeToken(QStringView token, TOwnAnnotations& own)
{
    if (IsResult(token))
        return false;
    // A NAG is "$" and a number of 0 to 255; anything else ("$", "$-1",
    // "$999999") is no NAG, and other readers refuse a file that writes it.
    if (token.startsWith(QLatin1Char('$'))) {
        const QStringView digits = token.mid(1);
        const bool number = !digits.isEmpty() && digits.size() <= 3 &&
                            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
        if (number && digits.toInt() <= 255 && !own.After.empty())
            own.After.back().Nags << QStringLiteral("$%1").arg(digits.toInt());
        return true;
    }
    // A glyph written apart from its move ("e4 $1 !!") is the move's too.
    if (const int nag = GlyphNag(token); nag != 0) {
        if (!own.After.empty())
            own.After.back().Nags << QStringLiteral("$%1").arg(nag);
        return true;
    }
    const QStringView move = MoveOf(token);
    if (move.isEmpty())
        return true;
    const QStringView glyph = token.mid((move.data() - token.data()) + move.size());
    own.After.emplace_back();
    if (const int nag = GlyphNag(glyph); nag != 0)
        own.After.back().Nags << QStringLiteral("$%1").arg(nag);
    return true;
}

}  // namespace

TOwnAnnotations ReadOwnAnnotations(const QStringList& gameLines)
{
    TOwnAnnotations own;
    QString text = MoveText(gameLines);
    const auto comment = [&own](const QString& words) {
        const QString clean = words.simplified();
        if (clean.isEmpty())
            return;
        (own.After.empty() ? own.Before : own.After.back().Comments) << clean;
    };
    int depth = 0;              // variations open
    qsizetype variationAt = 0;  // where the outermost one opened
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0)
                close = text.size();
            if (depth == 0)
                comment(text.mid(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == QLatin1Char(';')) {
            BraceLineComment(text, i);
        } else if (c == QLatin1Char('(')) {
            if (depth++ == 0)
                variationAt = i;
            ++i;
        } else if (c == QLatin1Char(')')) {
            if (depth > 0 && --depth == 0 && !own.After.empty())
                own.After.back().Variations << text.mid(variationAt, i + 1 - variationAt).simplified();
            ++i;
        } else if (EndsToken(c)) {
            ++i;
        } else {
            qsizetype end = i + 1;
            while (end < text.size() && !EndsToken(text[end]))
                ++end;
            const QStringView token = QStringView(text).mid(i, end - i);
            i = end;
            if (depth == 0 && !TakeToken(token, own))
                break;
        }
    }
    return own;
}
