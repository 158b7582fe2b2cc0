#include "formats/json_report.h"

#include "annotations/motifs/board_attacks.h"

#include "review/cost_words.h"

#include "pgn/clock_commands.h"
#include "pgn/own_annotations.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"
#include "chess/fen.h"
#include "chess/move_notation.h"
#include "pgn/pgn_tags.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// A player's rating, null when the game gives none.
QJsonValue Rating(uint16_t elo)
{
    return elo > 0 ? QJsonValue(int(elo)) : QJsonValue();
}

// A tag's value as the game gives it, null when it has no such tag.
QJsonValue Raw(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonArray Numbers(const auto& values)
{
    QJsonArray a;
    for (auto v : values)
        a.append(int(v));
    return a;
}

// A mate is given as its distance ("mate": 3, or -3 when the mover is mated)
// beside the score that the rules compute with.
QJsonObject MoveObject(const TMove& m)
{
    QJsonObject o{{"coord", m.Coord.str()}, {"notation", MoveNotation(m)}, {"label", ReaderLabel(m)},
                  {"score", m.Score},       {"loss", int(m.Loss)},          {"marks", Numbers(m.Marks)}};
    if (m.Mate)
        o.insert(QStringLiteral("mate"), int(*m.Mate));
    return o;
}

// Every half-move of the game's text with the position after it, as far as
// the board follows the moves: what a reader needs to show each position.
QJsonArray LineArray(const TGameLine& line)
{
    QJsonArray array;
    for (qsizetype k = 0; k < line.Names.size(); ++k) {
        QJsonObject o{{"name", line.Names[k]}};
        if (k < line.Coords.size()) {
            o.insert(QStringLiteral("coord"), line.Coords[k]);
            o.insert(QStringLiteral("position"), PiecePlacement(line.Positions[std::size_t(k + 1)]));
        }
        array.append(o);
    }
    return array;
}

// The deepest level of the tree the JSON holds (JSON writers and readers
// recurse on nesting). A node whose children are left out says "cut".
constexpr int kMaxJsonTreeLevel = kMaxReportTreeLevel;

// The tree as nested objects, from a walk in order with each node's level
// (a loop: a long expected line nests as deep as it is long). The open
// objects of the path from the root wait on a stack for their children.
QJsonObject NodeObject(const TTreeNode& root)
{
    static const char* const kinds[] = {"game", "moves", "move", "detail", "alternatives",
                                        "alternative", "expected", "statistics", "player", "figure"};
    struct TOpen {
        QJsonObject Object;
        QJsonArray Children;
    };
    std::vector<TOpen> open;
    const auto close = [&open] {
        TOpen top = std::move(open.back());
        open.pop_back();
        if (!top.Children.isEmpty())
            top.Object.insert(QStringLiteral("children"), top.Children);
        if (open.empty())
            return top.Object;
        open.back().Children.append(top.Object);
        return QJsonObject();
    };
    QJsonObject result;
    ForEachNode(root, [&](const TTreeNode& node, int level) {
        while (int(open.size()) > std::min(level, kMaxJsonTreeLevel + 1))
            close();
        if (level > kMaxJsonTreeLevel) {
            open.back().Object.insert(QStringLiteral("cut"), true);
            return;
        }
        QJsonObject o{{"text", node.Text}, {"kind", QLatin1String(kinds[int(node.Kind)])}};
        if (node.Ref >= 0)
            o.insert(QStringLiteral("ref"), node.Ref);
        open.push_back({o, {}});
    }, kMaxJsonTreeLevel + 1);
    while (!open.empty())
        result = close();
    return result;
}

// Per player: accuracy in percent, average centipawn loss, the half-moves of each quality code.
QJsonObject AccuracyObject(const TAccuracy& accuracy)
{
    QJsonObject o;
    const char* const names[] = {"white", "black"};
    for (std::size_t side = 0; side < 2; ++side) {
        const TPlayerAccuracy& p = accuracy[side];
        QJsonObject marks;
        for (const uint16_t code : kShownMarks)
            marks.insert(QString::number(code), MarkCount(p, code));
        o.insert(QLatin1String(names[side]), QJsonObject{{"moves", p.Moves},
                                                          {"accuracy", p.Accuracy},
                                                          {"averageLoss", p.AverageLoss},
                                                          {"marks", marks}});
    }
    return o;
}

QJsonObject Statistics(const TGameState& state)
{
    QJsonObject result;
    const char* sides[] = {"white", "black"};
    for (int s = 0; s < 2; ++s) {
        const TDeviation& d = state.Result.Statistics.Sides[s];
        result.insert(QLatin1String(sides[s]),
                      QJsonObject{{"deviation", d.Total},
                                  {"averageDeviation", state.Result.Statistics.AveragePerMove(s, state.Result.Moves.size())},
                                  {"openingDeviation", d.Opening},
                                  {"averageOpeningDeviation", state.Result.Statistics.OpeningAverage(s)}});
    }
    return result;
}

// The opening the classification names, null when it names none.
QJsonValue OpeningObject(const TOpening& opening)
{
    if (!opening.Known())
        return QJsonValue();
    return QJsonObject{{"eco", opening.Eco},
                       {"name", opening.Name},
                       {"variation", opening.Variation},
                       {"plies", opening.Plies}};
}

// The tactics of a half-move's lines: which line ("answer": the reply
// expected to the move; "better": the best line; "own": the move's own), the
// kind, the half-move that makes it and its squares and pieces.
QJsonArray MotifsArray(const TMoveMotifs& motifs)
{
    QJsonArray array;
    const std::pair<const char*, const TLineMotifs*> lines[] = {
        {"answer", &motifs.Answer}, {"better", &motifs.Better}, {"own", &motifs.Own}};
    for (const auto& entry : lines)
        for (const TMotif& motif : entry.second->Motifs) {
            const char* name = entry.first;
            const TLineMotifs* line = entry.second;
            const TMove* record = LineRecord(*line, motif.Ply);
            QJsonArray targets;
            for (int t : motif.Targets)
                targets.append(IndexName(t));
            QJsonObject o{{"line", QLatin1String(name)}, {"kind", MotifKindName(motif.Kind)}, {"ply", motif.Ply},
                          {"coord", motif.Move}, {"move", record != nullptr ? MoveNotation(*record) : QString()},
                          {"targets", targets}, {"targetPieces", motif.TargetPieces}};
            if (motif.Piece != '\0')
                o.insert(QStringLiteral("piece"), QString(QLatin1Char(motif.Piece)));
            if (motif.Square >= 0)
                o.insert(QStringLiteral("square"), IndexName(motif.Square));
            if (!motif.Pattern.isEmpty())
                o.insert(QStringLiteral("pattern"), motif.Pattern);
            if (motif.Count != 0)
                o.insert(QStringLiteral("count"), motif.Count);
            array.append(o);
        }
    return array;
}

// An analysed half-move with what the review made of it; `written` is the
// move as the game's text writes it, `notes` what the text says of it.
QJsonObject AnalysedMoveObject(const TMove& m, const TMoveMemo& memo, const QString& written, const TMoveNotes& notes, QChar sep)
{
    QJsonObject o = MoveObject(m);
    if (const std::optional<TMoveFigures> figures = MoveFigures(m))
        o.insert(QStringLiteral("accuracy"), figures->Accuracy);
    // The clock as the game's comments give it, in seconds.
    if (const std::optional<double> left = CommandSeconds(notes.Comments, QStringLiteral("clk")))
        o.insert(QStringLiteral("clock"), *left);
    if (const std::optional<double> spent = CommandSeconds(notes.Comments, QStringLiteral("emt")))
        o.insert(QStringLiteral("timeSpent"), *spent);
    o.insert(QStringLiteral("moveNo"), int(m.MoveNo));
    o.insert(QStringLiteral("side"), m.Side == 0 ? QStringLiteral("white") : QStringLiteral("black"));
    o.insert(QStringLiteral("san"), written);
    o.insert(QStringLiteral("label"), memo.Label);
    o.insert(QStringLiteral("depth"), int(m.Depth));
    o.insert(QStringLiteral("ranks"), Numbers(m.Ranks));
    // Outside the engine's lines, and so searched on its own.
    if (m.Ranks.empty())
        o.insert(QStringLiteral("searchedAlone"), true);
    o.insert(QStringLiteral("book"), m.Book);
    o.insert(QStringLiteral("commentary"), memo.Commentary);
    o.insert(QStringLiteral("motifs"), MotifsArray(memo.Motifs));
    // What the move cost in words, a mate as a mate: what a reader shows instead of the loss.
    if (const QString cost = CostWords(m, sep); !cost.isEmpty())
        o.insert(QStringLiteral("cost"), cost);
    QJsonArray expected;
    for (const TMove* n = m.Next; n != nullptr; n = n->Next)
        expected.append(MoveObject(*n));
    o.insert(QStringLiteral("expected"), expected);
    QJsonArray candidates;
    if (!m.Candidates.empty())
        for (const TMove* c : m.Candidates.back())
            candidates.append(c ? QJsonValue(MoveObject(*c)) : QJsonValue());
    o.insert(QStringLiteral("candidates"), candidates);
    // The move the engine found best, when it is not the one played, with its line written out.
    if (const TMove* best = m.Candidates.Deepest(0); best != nullptr && best->Coord.str() != m.Coord.str()) {
        QJsonObject better = MoveObject(*best);
        better.insert(QStringLiteral("line"), WrittenLine(best, kBetterLineMoves));
        QJsonArray coords;
        for (const TMove* n = best; n != nullptr; n = n->Next)
            coords.append(n->Coord.str());
        better.insert(QStringLiteral("coords"), coords);
        o.insert(QStringLiteral("better"), better);
    }
    return o;
}

}  // namespace

QByteArray JsonReport(const TGameState& state, const QString& playersLine, const QString& eventLine,
                      const std::vector<TMoveMemo>& analysed, const QString& end, bool withTree)
{
    QJsonArray players;
    for (const TPlayer& p : state.Document.Header.Players)
        players.append(QJsonObject{{"name", Raw(p.Name)}, {"elo", Rating(p.Elo)}});
    QJsonArray moves;
    // The game's moves as read are the review's, one for one.
    const TOwnAnnotations own = ReadOwnAnnotations(state.Document.GameText);
    for (std::size_t i = 0; i < analysed.size() && i < state.Result.Moves.size() && i < state.Document.GameMoves.Moves.size(); ++i)
        moves.append(AnalysedMoveObject(*state.Result.Moves[i], analysed[i], state.Document.GameMoves.Moves[i].Written,
                                        i < own.After.size() ? own.After[i] : TMoveNotes{}, state.Settings.DecimalSeparator));

    QJsonObject tags;
    for (const TTagPair& tag : state.Document.Tags)
        tags.insert(tag.Name, tag.Value);
    // The result as the tag gives it, else as the move text ends.
    const QString result = tags.contains(QStringLiteral("Result")) ? tags.value(QStringLiteral("Result")).toString()
                                                                   : state.Document.GameMoves.Result;
    QJsonObject doc{{"format", kJsonFormat},
                          {"gameNumber", state.Document.GameNumber},
                          {"tags", tags},
                          {"result", result},
                          {"players", players},
                          {"playersLine", playersLine},
                          {"eventLine", eventLine},
                          {"opening", OpeningObject(state.Document.Opening.Opening)},
                          {"end", end},
                          {"halfMoves", int(state.Result.Moves.size())},
                          {"startPosition", PiecePlacement(state.Document.Start.Board)},
                          {"startSide", state.Document.Start.SideToMove == 0 ? "white" : "black"},
                          {"line", LineArray(state.Document.Line)},
                          {"settings", QJsonObject{{"moveTimeMs", state.Settings.SearchMs},
                                                   {"nodes", state.Settings.SearchNodes},
                                                   {"search", state.Settings.Scheme == TSearchScheme::Deep ? "deep" : "broad"}}},
                          {"moves", moves},
                          {"statistics", Statistics(state)},
                          {"accuracy", AccuracyObject(state.Result.Accuracy)}};
    if (withTree)
        doc.insert(QStringLiteral("tree"), NodeObject(state.Result.Tree.Root()));
    // Compact: indenting a tree as deep as a long expected line costs the square of its depth.
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

QByteArray GameListJson(const std::vector<TGameEntry>& games)
{
    QJsonArray list;
    for (const TGameEntry& g : games)
        list.append(QJsonObject{{"number", g.Number},
                                {"white", Raw(g.Tags.Players[0].Name)},
                                {"black", Raw(g.Tags.Players[1].Name)},
                                {"whiteElo", Rating(g.Tags.Players[0].Elo)},
                                {"blackElo", Rating(g.Tags.Players[1].Elo)},
                                {"result", g.Result},
                                {"date", Raw(g.Tags.Date)},
                                {"event", Raw(g.Tags.Event)},
                                {"halfMoves", g.HalfMoves}});
    return QJsonDocument(QJsonObject{{"format", kJsonFormat}, {"games", list}}).toJson(QJsonDocument::Compact);
}
