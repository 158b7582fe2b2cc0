/*
 * Builds the JSON document of one review from the game state and the texts prepared for its moves.
 * Played moves, expected continuations and candidates share one basic object, to which a played
 * move adds its own fields. The result tree is written out whole, and its statistics are also read
 * back from their place in it.
 */
#include "json_report.h"

#include "annotations/move_label.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray Numbers(const auto& values)
{
    // The cast turns each element into a JSON number whatever arithmetic type the container holds.
    QJsonArray a;
    for (auto v : values)
        a.append(int(v));
    return a;
}

QJsonObject MoveObject(const TMove& m)
{
    return {{"coord", m.Coord.str()}, {"notation", m.Notation.str()}, {"label", MoveLabel(m)},
            {"score", m.Score},       {"loss", int(m.Loss)},          {"marks", Numbers(m.Marks)}};
}

QJsonObject NodeObject(const TTreeNode& node)
{
    QJsonArray children;
    // Recurses to the depth of the tree. A leaf gets no "children" key at all rather than an empty
    // array.
    for (const auto& c : node.Children)
        children.append(NodeObject(*c));
    QJsonObject o{{"text", node.Text}};
    if (!children.isEmpty())
        o.insert(QStringLiteral("children"), children);
    return o;
}

// The statistics branch as numbers, read back from its lines.
QJsonObject Statistics(const TResultTree& tree)
{
    QJsonObject result;
    const TTreeNode& root = tree.Root();
    // The figures are found by position: the root's second child, then its first child, then one
    // node per side. If that branch is not there, the object stays empty.
    if (root.Children.size() < 2 || root.Children[1]->Children.empty())
        return result;
    const TTreeNode& players = *root.Children[1]->Children[0];
    // Matched to the lines by order alone, so a change in the order of the tree's lines must be
    // repeated here.
    const char* keys[] = {"deviation", "averageDeviation", "openingDeviation", "averageOpeningDeviation"};
    const char* sides[] = {"white", "black"};
    for (std::size_t s = 0; s < players.Children.size() && s < 2; ++s) {
        QJsonObject side;
        const auto& lines = players.Children[s]->Children;
        // Takes what follows the last ": ", so "a: b: 12" gives "12", and a line without it gives
        // its whole text. The value stays a string, formatted as in the tree.
        for (std::size_t i = 0; i < lines.size() && i < 4; ++i)
            side.insert(QLatin1String(keys[i]), lines[i]->Text.section(QStringLiteral(": "), -1));
        result.insert(QLatin1String(sides[s]), side);
    }
    return result;
}

}  // namespace

QByteArray JsonReport(const TGameState& state, const QString& playersLine, const QString& eventLine,
                      const std::vector<TMoveReport>& analysed, const QString& end)
{
    QJsonArray players;
    for (const TPlayer& p : state.Players)
        players.append(QJsonObject{{"name", p.Name}, {"elo", int(p.Elo)}});

    QJsonArray moves;
    // Entry i of both lists is the same half-move. The shorter list sets the end, so after an
    // early stop "moves" can be shorter than the "halfMoves" count.
    for (std::size_t i = 0; i < analysed.size() && i < state.Moves.size(); ++i) {
        const TMove& m = *state.Moves[i];
        QJsonObject o = MoveObject(m);
        o.insert(QStringLiteral("moveNo"), int(m.MoveNo));
        o.insert(QStringLiteral("side"), m.Side == 0 ? QStringLiteral("white") : QStringLiteral("black"));
        o.insert(QStringLiteral("san"), m.San.str());
        // Replaces the label that MoveObject has already put in.
        o.insert(QStringLiteral("label"), analysed[i].Label);
        o.insert(QStringLiteral("depth"), int(m.Depth));
        o.insert(QStringLiteral("ranks"), Numbers(m.Ranks));
        o.insert(QStringLiteral("commentary"), analysed[i].Commentary);
        QJsonArray expected;
        // Follows the linked continuation to its null end; the played move itself is not repeated.
        for (const TMove* n = m.Next; n != nullptr; n = n->Next)
            expected.append(MoveObject(*n));
        o.insert(QStringLiteral("expected"), expected);
        QJsonArray candidates;
        // Only the last candidate list is written. An empty slot becomes null, so the others keep
        // their positions.
        if (!m.Candidates.empty())
            for (const TMove* c : m.Candidates.back())
                candidates.append(c ? QJsonValue(MoveObject(*c)) : QJsonValue());
        o.insert(QStringLiteral("candidates"), candidates);
        moves.append(o);
    }

    // QJsonObject sorts its keys, so the output does not follow the order written here.
    const QJsonObject doc{{"players", players},
                          {"playersLine", playersLine},
                          {"eventLine", eventLine},
                          {"end", end},
                          {"halfMoves", int(state.Moves.size())},
                          {"moves", moves},
                          {"statistics", Statistics(state.Tree)},
                          {"tree", NodeObject(state.Tree.Root())}};
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}
