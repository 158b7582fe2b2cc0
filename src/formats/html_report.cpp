/*
 * Builds the review page and the batch index by filling HTML templates from the program's
 * resources. For a review, the full JSON report is parsed again, cut down to the keys the page
 * needs and embedded as script data, next to a second JSON object with the translated texts. Style
 * and script go in verbatim, and their hashes go into the page's security policy. Filled inserts
 * values as they are, so each value must be escaped for its place beforehand: Escaped for HTML
 * text and attributes, InScript for JSON.
 */
#include "formats/html_report.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"
#include "formats/json_report.h"
#include "formats/piece_set.h"
#include "pgn/pgn_tags.h"
#include "review/mark_colour.h"
#include "util/language.h"
#include "util/number_format.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// How many moves of the expected line the page writes.
constexpr qsizetype kPageExpectedMoves = 8;

// A part of the page kept in the program's resources.
QByteArray PagePart(const char* name)
{
    QFile file(QStringLiteral(":/page/") + QLatin1String(name));
    // Built into the program: a missing part is a broken build, not a user's error.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("page part %s missing from the build", name);
    return file.readAll();
}

// An object with only the keys named.
QJsonObject Kept(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    QJsonObject kept;
    // A key the object lacks stays absent instead of turning into null, while a null that is
    // really there is copied. The page's script therefore has to cope with missing keys.
    for (const char* key : keys)
        if (const QJsonValue value = object.value(QLatin1String(key)); !value.isUndefined())
            kept.insert(QLatin1String(key), value);
    return kept;
}

// The page's data: the keys of the review's JSON that its script reads, no
// more. The candidates of every half-move, which the page does not show, are
// most of the document.
QByteArray PageData(const QByteArray& json)
{
    // Text that does not parse gives an empty object here, and so a page with an empty list of
    // moves, not an error.
    const QJsonObject review = QJsonDocument::fromJson(json).object();
    QJsonArray moves;
    // Each input move gives exactly one output move, in the same order, so a move's position in
    // the array still tells which half-move it is.
    for (const QJsonValue value : review.value(QLatin1String("moves")).toArray()) {
        const QJsonObject move = value.toObject();
        QJsonObject kept = Kept(move, {"label", "notation", "coord", "marks", "score", "mate", "depth", "book", "commentary", "cost"});
        // Without this test, a move that has no better one would get an empty object, which a
        // script cannot tell from a real entry by mere presence.
        if (move.contains(QLatin1String("better")))
            kept.insert(QLatin1String("better"), Kept(move.value(QLatin1String("better")).toObject(), {"coord", "line", "score", "mate"}));
        // The page writes the first moves of the expected line.
        QJsonArray expected;
        // With 12 expected moves the first 8 are copied and the loop stops at the ninth. An empty
        // list is not written at all, so the key's presence means there is something to show.
        for (const QJsonValue e : move.value(QLatin1String("expected")).toArray()) {
            if (expected.size() == kPageExpectedMoves)
                break;
            expected.append(Kept(e.toObject(), {"label", "coord"}));
        }
        if (!expected.isEmpty())
            kept.insert(QLatin1String("expected"), expected);
        moves.append(kept);
    }
    QJsonObject page = Kept(review, {"startPosition", "startSide", "line", "accuracy"});
    page.insert(QLatin1String("moves"), moves);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The template with each "{{NAME}}" replaced, in one pass over the template
// only: a value that holds "{{...}}" (a tag of the game) stays as it is.
QByteArray Filled(const QByteArray& page, const QHash<QByteArray, QByteArray>& values)
{
    QByteArray out;
    // Room for the template plus a first guess at the values; the array still grows when they need
    // more.
    out.reserve(page.size() + 4096);
    qsizetype at = 0;
    while (true) {
        // For the template a{{X}}b with X set to 1: open is 1 and close is 4, so "a" is copied,
        // the name is the one byte at 3, its value 1 is added, and the search goes on at 6. The
        // next round finds nothing, appends "b" and returns a1b.
        const qsizetype open = page.indexOf("{{", at);
        const qsizetype close = open < 0 ? -1 : page.indexOf("}}", open);
        // Covers both no further opening braces and an opening pair that is never closed; in
        // either case the rest of the template is copied unchanged.
        if (close < 0) {
            out += page.mid(at);
            return out;
        }
        out += page.mid(at, open - at);
        // A name missing from the map yields an empty value, so a misspelt placeholder vanishes
        // from the page without any error.
        out += values.value(page.mid(open + 2, close - open - 2));
        at = close + 2;
    }
}

// Fit for element text and for attributes in double quotes. toHtmlEscaped leaves a single quote
// alone, so a template must not put such a value between single quotes.
QByteArray Escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// JSON to sit in a <script> element: no "<" can end the element early.
QByteArray InScript(QByteArray json)
{
    return json.replace('<', "\\u003c");
}

// The Content-Security-Policy source that lets exactly this inline text run.
QByteArray HashSource(const QByteArray& content)
{
    // The browser hashes the exact bytes inside the element, so the template must put the
    // placeholder there with no space or line break around it; otherwise the browser refuses the
    // style or script.
    return "'sha256-" + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toBase64() + "'";
}

// Each channel is padded to two hex digits, as a CSS colour needs: 255, 170, 0 gives #ffaa00,
// where an unpadded 0 would make it too short. No colour gives an empty string.
QString Hex(const std::optional<TMarkColour>& c)
{
    return c ? QStringLiteral("#%1%2%3").arg(c->Red, 2, 16, QLatin1Char('0')).arg(c->Green, 2, 16, QLatin1Char('0')).arg(c->Blue, 2, 16, QLatin1Char('0'))
             : QString();
}

// The page's words in the review's language, and how its marks look.
QByteArray PageTexts(const TGameState& state)
{
    // Keyed by the code in decimal, since JSON object keys are strings; the script has to look a
    // mark up by that same form.
    QJsonObject marks;
    for (const uint16_t code : kShownMarks)
        marks.insert(QString::number(code), QJsonObject{{"mark", ReaderMark(code).trimmed()},
                                                        {"name", QualityName(code)},
                                                        {"colour", Hex(MarkColourOf(code))}});
    const QJsonObject rows{{"brilliant", QCoreApplication::translate("TextReport", "блестящие ходы")},
                           {"good", QCoreApplication::translate("TextReport", "хорошие ходы")},
                           {"dubious", QCoreApplication::translate("TextReport", "неточности")},
                           {"mistake", QCoreApplication::translate("TextReport", "ошибки")},
                           {"blunder", QCoreApplication::translate("TextReport", "грубые ошибки")},
                           {"missed", QCoreApplication::translate("TextReport", "упущенные возможности")}};
    const QJsonObject buttons{{"first", QCoreApplication::translate("HtmlReport", "К началу партии (Home)")},
                              {"prev", QCoreApplication::translate("HtmlReport", "Предыдущий полуход (←)")},
                              {"next", QCoreApplication::translate("HtmlReport", "Следующий полуход (→)")},
                              {"last", QCoreApplication::translate("HtmlReport", "К концу партии (End)")},
                              {"flip", QCoreApplication::translate("HtmlReport", "Перевернуть доску")}};
    // The texts with %1 and %2 are sent unfilled, for the page to put its own numbers and moves
    // in. Those under the TextReport context share their translations with that context, so a
    // changed source string here needs its translation there. The player names come from the game,
    // which is why the caller passes the result through InScript.
    const QJsonObject texts{
        {"decimal", QString(state.Settings.DecimalSeparator)},
        {"white", QCoreApplication::translate("TextReport", "Белые")},
        {"black", QCoreApplication::translate("TextReport", "Чёрные")},
        {"players", QJsonArray{PlayerName(state.Document.Header.Players, 0), PlayerName(state.Document.Header.Players, 1)}},
        {"accuracy", QCoreApplication::translate("TextReport", "Точность")},
        {"averageLoss", QCoreApplication::translate("TextReport", "Средняя потеря, пешки")},
        {"book", QCoreApplication::translate("TextReport", "Ходы по теории")},
        {"partial", QCoreApplication::translate("TextReport", "Проанализировано полуходов: %1 из %2.")},
        {"better", QCoreApplication::translate("TextReport", "Лучше: %1 (%2)")},
        {"rows", rows},
        {"marks", marks},
        {"buttons", buttons},
        {"evaluation", QCoreApplication::translate("HtmlReport", "Оценка")},
        {"depth", QCoreApplication::translate("HtmlReport", "Глубина")},
        {"expected", QCoreApplication::translate("HtmlReport", "Движок ожидал")},
        {"bookMove", QCoreApplication::translate("HtmlReport", "книжный ход")},
        {"start", QCoreApplication::translate("HtmlReport", "Начальная позиция. Выберите ход в списке или на графике.")},
        {"notAnalysed", QCoreApplication::translate("HtmlReport", "Этот полуход не проанализирован.")},
        {"nextOfKind", QCoreApplication::translate("HtmlReport", "Следующий такой ход")},
        {"keys", QCoreApplication::translate("HtmlReport", "← → — ход назад и вперёд, Home и End — начало и конец партии.")},
        {"boardLabel", QCoreApplication::translate("HtmlReport", "Доска")},
        {"graphLabel", QCoreApplication::translate("HtmlReport", "Оценка по ходам (за белых)")},
    };
    return QJsonDocument(texts).toJson(QJsonDocument::Compact);
}

// The header lines below the players, each a paragraph.
QByteArray HeaderParagraphs(const QStringList& header)
{
    QByteArray out;
    for (qsizetype k = 1; k < header.size(); ++k)
        if (!header[k].trimmed().isEmpty())
            out += "<p>" + Escaped(header[k]) + "</p>\n";
    return out;
}

QByteArray Language()
{
    return LanguageCode(CurrentLanguage()).toLatin1();
}

}  // namespace

// Gathers every value of the review page and fills the template in one go. Style and script are
// each read once, and the same bytes are both hashed and inserted, which keeps policy and content
// in step. They and the piece symbols go in unescaped as parts of the program; text from the game
// passes through Escaped, HeaderParagraphs or InScript.
QByteArray HtmlReport(const TGameState& state, const QStringList& header, const std::vector<TMoveMemo>& analysed,
                      const QString& end)
{
    // value() gives an empty string for a missing line, so a header with fewer than two lines is
    // accepted.
    const QString players = header.value(0);
    const QByteArray style = PagePart("review_page.css"), script = PagePart("review_page.js");
    const QHash<QByteArray, QByteArray> values{
        {"LANG", Language()},
        {"SCRIPT_HASH", HashSource(script)},
        {"STYLE_HASH", HashSource(style)},
        {"GENERATOR", Escaped(QStringLiteral("Ладьевид %1").arg(QLatin1String(LADYEVID_VERSION)))},
        {"TITLE", Escaped(QCoreApplication::translate("HtmlReport", "Разбор партии: %1").arg(players))},
        {"HEADING", Escaped(players)},
        {"LINES", HeaderParagraphs(header)},
        {"NOSCRIPT", Escaped(QCoreApplication::translate("HtmlReport", "Доска, ходы и оценки этой страницы показывает её сценарий: разрешите его в браузере."))},
        {"STYLE", style},
        {"PIECES", PieceSymbols()},
        {"REVIEW", InScript(PageData(JsonReport(state, header.value(0), header.value(1), analysed, end, false)))},
        {"TEXTS", InScript(PageTexts(state))},
        {"SCRIPT", script},
    };
    return Filled(PagePart("review_page.html"), values);
}

QByteArray HtmlIndex(const QString& fileName, const std::vector<THtmlIndexEntry>& games, QChar decimalSeparator)
{
    QByteArray rows;
    for (const THtmlIndexEntry& g : games) {
        // A game analysed in part shows both counts, 30 of 80 for instance; a fully analysed one
        // shows just 80.
        const QString analysed = g.Analysed < g.HalfMoves ? QCoreApplication::translate("HtmlReport", "%1 из %2").arg(g.Analysed).arg(g.HalfMoves) : QString::number(g.HalfMoves);
        // The cells must keep the order of the column titles in HEAD below: number, game, event,
        // result, White's accuracy, Black's accuracy, half-moves. Accuracy[0] is therefore White's
        // and Accuracy[1] Black's.
        rows += "<tr><td>" + QByteArray::number(g.GameNumber) + "</td><td><a href=\"" + Escaped(g.Page) + "\">" +
                Escaped(g.Players) + "</a></td><td>" + Escaped(g.Event) + "</td><td>" + Escaped(g.Result) + "</td><td>" +
                Escaped(FormatFixed(g.Accuracy[0], 1, decimalSeparator)) + " %</td><td>" +
                Escaped(FormatFixed(g.Accuracy[1], 1, decimalSeparator)) + " %</td><td>" + Escaped(analysed) + "</td></tr>\n";
    }
    const QByteArray style = PagePart("index_page.css");
    // HEAD lacks the opening tag of its first cell and the closing tag of its last, which the
    // template has to supply around the placeholder. ROWS consists of complete rows and is empty
    // when there are no games.
    const QHash<QByteArray, QByteArray> values{
        {"LANG", Language()},
        {"STYLE_HASH", HashSource(style)},
        {"GENERATOR", Escaped(QStringLiteral("Ладьевид %1").arg(QLatin1String(LADYEVID_VERSION)))},
        {"TITLE", Escaped(QCoreApplication::translate("HtmlReport", "Разбор партий: %1").arg(fileName))},
        {"STYLE", style},
        {"HEAD", Escaped(QCoreApplication::translate("HtmlReport", "№")) + "</th><th>" + Escaped(QCoreApplication::translate("HtmlReport", "Партия")) + "</th><th>" + Escaped(QCoreApplication::translate("HtmlReport", "Событие")) + "</th><th>" +
                     Escaped(QCoreApplication::translate("HtmlReport", "Результат")) + "</th><th>" + Escaped(QCoreApplication::translate("HtmlReport", "Точность белых")) + "</th><th>" +
                     Escaped(QCoreApplication::translate("HtmlReport", "Точность чёрных")) + "</th><th>" + Escaped(QCoreApplication::translate("HtmlReport", "Полуходов"))},
        {"ROWS", rows},
    };
    return Filled(PagePart("index_page.html"), values);
}
