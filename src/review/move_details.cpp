#include "review/move_details.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"
#include <QCoreApplication>

namespace {

// "Лучший ход при N п/х, оценка была: E" when the move was (level with) the
// best at a deeper depth than 1 but is not the deepest depth's first choice.
void AddBestDepthNote(TTreeNode& node, const TMove& move, QChar sep)
{
    const TCandidates& t = move.Candidates;
    uint8_t bound = uint8_t(t[0].size());
    const TMove* found = nullptr;
    uint8_t foundDepth = 0;
    for (std::size_t d = 0; d < t.size(); ++d) {
        for (std::size_t k = 0; k < t[d].size(); ++k) {
            const TMove* c = t[d][k];
            if (c != nullptr && c->Coord == move.Coord && k < bound) {
                bound = uint8_t(k);
                foundDepth = uint8_t(d);
                found = c;
            }
        }
    }
    const TMove* deepestBest = t.At(t.size() - 1, 0);
    if (found != nullptr && foundDepth > 0 && found->Loss == 0 && deepestBest != nullptr &&
        !(move.Coord == deepestBest->Coord))
        node.Add(QCoreApplication::translate("MoveDetails", "Лучший ход при ") + QString::number(foundDepth + 1) +
                 QCoreApplication::translate("MoveDetails", " п/х, оценка была: ") + FormatEvaluation(found->Score, found->Mate, sep));
}

QString LabelWithScore(const TMove& m, QChar sep)
{
    return MoveLabel(m) + QStringLiteral(" (") + FormatEvaluation(m.Score, m.Mate, sep) + QLatin1Char(')');
}

// The detail lines of one move, without the line it leads to.
void AddOwnDetails(TTreeNode& node, const TMove& move, QChar sep)
{
    // The tree scores moves for their mover, where the graph, the bar and the PGN score for White: say whose it is.
    node.Add(QCoreApplication::translate("MoveDetails", "Оценка: ") + FormatEvaluation(move.Score, move.Mate, sep) +
             (move.Side == 0 ? QCoreApplication::translate("MoveDetails", " (оценка для белых)")
                             : QCoreApplication::translate("MoveDetails", " (оценка для чёрных)")));
    node.Add(QCoreApplication::translate("MoveDetails", "Глубина анализа: ") + QString::number(move.Depth > 200 ? 0 : move.Depth) +
             QCoreApplication::translate("MoveDetails", " п/x"));
    const TCandidates& t = move.Candidates;
    if (!t.empty()) {
        if (!move.Ranks.empty())
            if (const TMove* first = t.At(0, move.Ranks[0]))
                node.Add(QCoreApplication::translate("MoveDetails", "Первая оценка (при 1 п/х): ") + FormatEvaluation(first->Score, first->Mate, sep));
        AddBestDepthNote(node, move, sep);
    }
    for (const QString& sentence :
         {EvaluationText(move), InitiativeText(move), OpeningPlayText(move), SpaceCentreText(move)})
        if (!sentence.isEmpty())
            node.Add(sentence);
    // The best move is the deepest row's first, or one that scores as much:
    // a move of a shallower search with no loss beside it is not called best too.
    const TMove* best = t.empty() ? nullptr : t.At(t.size() - 1, 0);
    if (move.Loss == 0 && (best == nullptr || best->Coord == move.Coord || move.Score >= best->Score)) {
        node.Add(QCoreApplication::translate("MoveDetails", "Это лучший ход в данной позиции!"));
    } else if (best != nullptr) {
        node.Add(QCoreApplication::translate("MoveDetails", "Ожидалось: ") + LabelWithScore(*best, sep));
    }
    if (const TMove* firstThought = t.empty() ? nullptr : t.At(0, 0))
        node.Add(QCoreApplication::translate("MoveDetails", "Первая мысль: ") + LabelWithScore(*firstThought, sep));
}

}  // namespace

namespace {

// The expected line below a move. The first expected move's details are
// written now: the next half-move's analysis adds to that record (its table),
// and the node shows it as it stood when the move was analysed. The moves
// after it never change; their details come when their node is opened.
void AddExpectedLine(TTreeNode& node, const TMove& move, QChar sep, bool now)
{
    const TMove* next = move.Next;
    if (next == nullptr)
        return;
    TTreeNode* expected = node.Add(QCoreApplication::translate("MoveDetails", "Теперь ожидается: ") + MoveLabel(*next), TNodeKind::Expectation);
    if (now) {
        AddOwnDetails(*expected, *next, sep);
        AddExpectedLine(*expected, *next, sep, false);
    } else {
        expected->Pending = [next, sep](TTreeNode& into) {
            AddOwnDetails(into, *next, sep);
            AddExpectedLine(into, *next, sep, false);
        };
    }
}

}  // namespace

void AddMoveDetails(TTreeNode& node, const TMove& move, QChar sep)
{
    AddOwnDetails(node, move, sep);
    AddExpectedLine(node, move, sep, true);
}
