/*
 * Builds a tree of the positions a player met with one colour, and writes it as indented text or
 * JSON. PlayerRepertoire reads half-moves in game order, collects one game at a time and hands it
 * to AddGame, which adds it to nodes keyed by position, so different move orders reaching one
 * position share a node. Once all games are in, moves are sorted and given an opening name. The
 * tree holds sums, and the two writers divide them into averages. Walk goes from a move to the
 * next node by the move's After.
 */
#include "store/repertoire.h"

#include "store/insights.h"
#include "store/player_aliases.h"
#include "util/number_format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// The codes TMarkRates counts: 6 an inaccuracy, 2 a mistake, 4 and 9 blunders.
bool Erred(int quality) { return quality == 2 || quality == 4 || quality == 6 || quality == 9; }

// One half-move of one game as the query reads it.
struct THalf {
    // PlayerRepertoire fills these members by position, so their order must stay in step with the
    // values it passes.
    QString San, Before;
    int Side = 0, Quality = 0;
    bool Book = false;
    // A QVariant, so that a NULL in the database stays distinct from an accuracy of 0.
    QVariant Accuracy;
};

// A game is held whole until its last row is read, because AddGame looks one half-move ahead to
// learn where a move leads.
struct TGamePath {
    qlonglong Id = 0;
    std::vector<THalf> Halves;
    std::optional<double> Points;
    QString Opening;
};

// Adds one game's path through the positions to the tree.
void AddGame(TRepertoire& tree, const TGamePath& game, std::map<std::pair<QString, QString>, std::map<QString, int>>& openings)
{
    bool leftBook = false;
    for (std::size_t k = 0; k < game.Halves.size(); ++k) {
        const THalf& half = game.Halves[k];
        if (half.Before.isEmpty())
            return;  // a position not kept (a row stored before they were): the path stops
        TRepertoireNode& node = tree.Nodes[half.Before];
        // Counts visits: a position that recurs within one game adds one each time.
        ++node.Games;
        auto move = std::find_if(node.Moves.begin(), node.Moves.end(), [&half](const TRepertoireMove& m) { return m.San == half.San; });
        if (move == node.Moves.end()) {
            node.Moves.push_back({});
            move = node.Moves.end() - 1;
            move->San = half.San;
            // The ply of the first game that brought the move here; later games reaching it at
            // another ply leave it as it is.
            move->Ply = int(k);
        }
        move->GameIds.push_back(game.Id);
        // The last half-move read has no successor, so it leaves After as other games set it, or
        // empty. No node has an empty key, so Walk stops there.
        if (k + 1 < game.Halves.size())
            move->After = game.Halves[k + 1].Before;
        ++move->Games;
        // A game without a result adds no points but still counts in Games.
        move->Points += game.Points.value_or(0);
        // The opponent's moves get games and points only; their accuracy, mistakes and book
        // figures stay at zero.
        if (half.Side == tree.Side) {
            if (half.Accuracy.isValid() && !half.Accuracy.isNull()) {
                move->AccuracySum += half.Accuracy.toDouble();
                ++move->Accuracies;
            }
            move->Mistakes += Erred(half.Quality) ? 1 : 0;
            // Marked once per game, on the player's first own move outside the book, even if the
            // opponent left it earlier.
            if (!half.Book && !leftBook) {
                ++move->LeftBook;
                leftBook = true;
            }
        }
        ++openings[{half.Before, half.San}][game.Opening];
    }
}

}  // namespace

TResult<TRepertoire> PlayerRepertoire(const TReviewDb& db, const QStringList& given, int side, int depth)
{
    const TResult<QStringList> player = AllNamesOf(db, given);
    if (!player)
        return player.Failure();
    TRepertoire tree;
    tree.Names = player.Value();
    tree.Side = side;
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery rows(sql);
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("SELECT h.game_id, h.san, h.before_position, h.side, h.quality, h.book, h.accuracy, g.result, g.opening "
                                "FROM games g JOIN half_moves h ON h.game_id = g.id WHERE g.%1 IN (%2) AND h.ply < ? "
                                "ORDER BY h.game_id, h.ply")
                     .arg(side == 0 ? QStringLiteral("white") : QStringLiteral("black"), SqlPlaceholders(tree.Names.size())));
    // Placeholders are filled in order: the names for the IN list first, then the depth for the
    // ply limit.
    for (const QString& name : tree.Names)
        rows.addBindValue(name);
    rows.addBindValue(depth);
    if (!rows.exec())
        return ReviewDbError(sql.databaseName(), rows.lastError().text());
    std::map<std::pair<QString, QString>, std::map<QString, int>> openings;
    TGamePath game;
    // Means that no game has been read yet, so the first flush does nothing; this relies on ids
    // not being negative.
    qlonglong current = -1;
    const auto flush = [&] {
        if (current < 0)
            return;
        // The root is the starting position of the first game that has one. Games starting
        // elsewhere still add nodes, but the text shows them only where moves from the root lead
        // there.
        if (tree.Root.isEmpty() && !game.Halves.empty())
            tree.Root = game.Halves.front().Before;
        ++tree.Games;
        AddGame(tree, game, openings);
        game = {};
    };
    while (rows.next()) {
        // A new id ends the previous game, which works only because the query sorts by game and
        // then by ply.
        if (rows.value(0).toLongLong() != current) {
            flush();
            current = rows.value(0).toLongLong();
            game.Id = current;
            game.Points = GamePoints(rows.value(7).toString(), side);
            game.Opening = rows.value(8).toString();
        }
        game.Halves.push_back({rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toInt(), rows.value(4).toInt(),
                               rows.value(5).toInt() != 0, rows.value(6)});
    }
    // No further row follows the last game to trigger its flush, so without this call it would be
    // lost.
    flush();
    for (auto& [position, node] : tree.Nodes) {
        std::stable_sort(node.Moves.begin(), node.Moves.end(), [](const TRepertoireMove& a, const TRepertoireMove& b) { return a.Games > b.Games; });
        for (TRepertoireMove& move : node.Moves) {
            const auto& names = openings[{position, move.San}];
            // The opening most of the move's games carry; on a tie max_element keeps the first in
            // the map's order, so with A: 3 and B: 3 it is A.
            const auto most = std::max_element(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            move.Opening = most != names.end() ? most->first : QString();
        }
    }
    return tree;
}

namespace {

// A move's figures on one line: games, score, the player's accuracy and mistakes.
QString Figures(const TRepertoireMove& m, QChar sep)
{
    // Games is at least 1, since AddGame counts a move as it creates it. A win, a draw and a loss
    // give 100 * 1.5 / 3 = 50.
    QString text = QCoreApplication::translate("Repertoire", "партий %1, очков %2 %").arg(m.Games).arg(FormatFixed(100.0 * m.Points / m.Games, 0, sep));
    if (m.Accuracies > 0)
        text += QCoreApplication::translate("Repertoire", ", точность %1 %").arg(FormatFixed(m.AccuracySum / m.Accuracies, 1, sep));
    if (m.Mistakes > 0)
        text += QCoreApplication::translate("Repertoire", ", ошибок %1").arg(m.Mistakes);
    if (m.LeftBook > 0)
        text += QCoreApplication::translate("Repertoire", ", выход из теории: %1").arg(m.LeftBook);
    // Erring in half the games or more where it was played at least twice: where to look first.
    if (m.Games >= 2 && 2 * m.Mistakes >= m.Games)
        text += QCoreApplication::translate("Repertoire", "  ← здесь ошибается чаще всего");
    return text;
}

void Walk(const TRepertoire& tree, const QString& position, int ply, int depth, QChar sep, QStringList& lines, QStringList& path)
{
    const auto node = tree.Nodes.find(position);
    // The path check ends a line that returns to a position already on it.
    if (node == tree.Nodes.end() || ply >= depth || path.contains(position))
        return;
    path << position;
    for (const TRepertoireMove& m : node->second.Moves) {
        // Leaves out moves played once or in under 5 % of the visits here: of 100, 5 games stay
        // (20 * 5 = 100) and 4 do not (80).
        if (m.Games < 2 || 20 * m.Games < node->second.Games)
            continue;
        // Ply 0 gives "1. ", ply 1 "1... " and ply 2 "2. ".
        const QString number = ply % 2 == 0 ? QStringLiteral("%1. ").arg(ply / 2 + 1) : QStringLiteral("%1... ").arg(ply / 2 + 1);
        lines << QString(qsizetype(2) * ply, QLatin1Char(' ')) + number + m.San + QStringLiteral("  ") + Figures(m, sep) +
                     (m.Opening.isEmpty() || ply > 0 ? QString() : QStringLiteral("  (") + m.Opening + QLatin1Char(')'));
        Walk(tree, m.After, ply + 1, depth, sep, lines, path);
    }
    // Frees the position for sibling lines, so one reached by two move orders is printed under
    // both.
    path.removeLast();
}

}  // namespace

QString RepertoireText(const TRepertoire& tree, int depth, QChar sep)
{
    QStringList lines;
    lines << QCoreApplication::translate("Repertoire", "Репертуар: %1, %2 (партий: %3)")
                 .arg(tree.Names.join(QStringLiteral(", ")),
                      tree.Side == 0 ? QCoreApplication::translate("Repertoire", "белыми") : QCoreApplication::translate("Repertoire", "чёрными"))
                 .arg(tree.Games);
    QStringList path;
    // With no games the root is empty and only the heading is written. A depth beyond the one the
    // tree was read with adds nothing.
    Walk(tree, tree.Root, 0, depth, sep, lines, path);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Unlike the text, this holds all positions and moves, rare ones included. The score is points per
// game from 0 to 1, and accuracy is null where no value was stored, as for the opponent's moves.
QJsonObject RepertoireJson(const TRepertoire& tree)
{
    QJsonArray nodes;
    for (const auto& [position, node] : tree.Nodes) {
        QJsonArray moves;
        for (const TRepertoireMove& m : node.Moves)
            moves.append(QJsonObject{{"san", m.San}, {"after", m.After}, {"games", m.Games}, {"score", m.Points / m.Games},
                                     {"accuracy", m.Accuracies > 0 ? QJsonValue(m.AccuracySum / m.Accuracies) : QJsonValue()},
                                     {"mistakes", m.Mistakes}, {"leftBook", m.LeftBook}, {"opening", m.Opening}});
        nodes.append(QJsonObject{{"position", position}, {"games", node.Games}, {"moves", moves}});
    }
    return {{"player", QJsonArray::fromStringList(tree.Names)}, {"color", tree.Side == 0 ? "white" : "black"},
            {"games", tree.Games}, {"root", tree.Root}, {"positions", nodes}};
}
