#include "review/move_assessment.h"

#include "annotations/move_facts.h"
#include "annotations/move_label.h"
#include "annotations/variation_probes.h"

#include <QCoreApplication>

#include <algorithm>

#include <cstdlib>
#include <optional>

namespace {

using Opt = std::optional<int>;

// The score or loss of a slot, empty when the row or slot is not there.
Opt ScoreAt(const TCandidates& t, std::size_t depthIndex, std::size_t slot)
{
    const TMove* m = t.At(depthIndex, slot);
    return m ? Opt(m->Score) : std::nullopt;
}

Opt LossAt(const TCandidates& t, std::size_t depthIndex, std::size_t slot)
{
    const TMove* m = t.At(depthIndex, slot);
    return m ? Opt(m->Loss) : std::nullopt;
}

// ranks[d] is the slot the move held in row d, so the same move can be followed from depth to
// depth even as its place changes.
Opt RankAt(const std::vector<uint8_t>& ranks, std::size_t depthIndex)
{
    return depthIndex < ranks.size() ? Opt(ranks[depthIndex]) : std::nullopt;
}

// Reads the slot named by a rank, when both are there.
Opt ScoreAtRank(const TCandidates& t, const std::vector<uint8_t>& ranks, std::size_t depthIndex)
{
    const Opt rank = RankAt(ranks, depthIndex);
    return rank ? ScoreAt(t, depthIndex, std::size_t(*rank)) : std::nullopt;
}

Opt LossAtRank(const TCandidates& t, const std::vector<uint8_t>& ranks, std::size_t depthIndex)
{
    const Opt rank = RankAt(ranks, depthIndex);
    return rank ? LossAt(t, depthIndex, std::size_t(*rank)) : std::nullopt;
}

// One missing operand makes the difference empty, and Above then answers false. That is how a rule
// lacking its data stays silent.
Opt Minus(Opt a, Opt b)
{
    return a && b ? Opt(*a - *b) : std::nullopt;
}

bool Above(Opt value, int bound)
{
    return value && *value > bound;
}

// Null slots are skipped, so this can be less than the row's size.
int Count(const TCandidates& t, std::size_t depthIndex)
{
    if (depthIndex >= t.size())
        return 0;
    int n = 0;
    for (const TMove* m : t[depthIndex])
        n += m != nullptr;
    return n;
}

// Half of the last slot's index, rounded half to even.
std::size_t MiddleSlot(std::size_t lastSlot)
{
    // lastSlot 3 is 1.5 and gives 2; 5 is 2.5 and gives 2; 7 is 3.5 and gives 4.
    const std::size_t half = lastSlot / 2;
    return lastSlot % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}

// Taking back on the square where the opponent has just captured: expected,
// however much better than the rest it is.
bool IsRecapture(const TMove& x, const TMove* previous)
{
    return previous != nullptr && previous->Form.Capture && x.Form.Capture && previous->Coord.size() >= 4 && x.Coord.size() >= 4 &&
           previous->Coord.str().mid(2, 2) == x.Coord.str().mid(2, 2);
}

// Whether the best line of the position mates, or the mover already stands
// so well (+5.00) that the game is decided: no move there is praised.
constexpr int kDecided = 500;

// The outcome a score stands for, by the evaluation words' thresholds: lost,
// holding, winning.
int OutcomeClass(int score)
{
    return score >= kStepHigh ? 2 : score > -kStepHigh ? 1 : 0;
}

// The best score of the deepest row's moves other than `x`.
Opt BestOther(const TCandidates& t, const TMove& x)
{
    Opt best;
    for (const TMove* c : t.back())
        if (c != nullptr && !(c->Coord == x.Coord) && (!best || c->Score > *best))
            best = c->Score;
    return best;
}

// The praise a strong annotator gives: "!" to the critical move, "!!" to a
// sacrifice the shallow depths misjudged, and only to the best move (a tie
// within 0.10 counts) of a position not yet decided, never to the only legal
// move or a recapture.
uint16_t Praise(const TMove& x, const TMove* previous, const std::optional<TLineMaterial>& material)
{
    const TCandidates& t = x.Candidates;
    const int s = x.Score;
    const Opt topDeep = ScoreAt(t, t.size() - 1, 0), topFirst = ScoreAt(t, 0, 0);
    const Opt loss1 = LossAtRank(t, x.Ranks, 0), loss2 = LossAtRank(t, x.Ranks, 1);
    const Opt other = BestOther(t, x);
    const int firstCount = Count(t, 0);
    const bool best = x.Loss <= 10 && (!other || s >= *other - 10);
    if (!best || !topDeep || *topDeep >= kDecided || firstCount <= 2 || IsRecapture(x, previous) || !other)
        return 0;
    const bool sacrifice = material && material->ExchangeGain < 0;
    if (sacrifice && Above(loss1, kStepHigh) && Above(loss2, kStepHigh) && s - *other > kStepLow && s > -kStepHigh)
        return BrilliantMove;
    const bool critical = s - *other >= 100 || OutcomeClass(*other) < OutcomeClass(s);
    if (critical && Above(loss1, kStepLow) && Above(Minus(topDeep, topFirst), kStepLow))
        return GoodMove;
    return 0;
}

uint16_t QualityCode(const TMove& x, const TMove* previous, const std::optional<TLineMaterial>& material)
{
    const TCandidates& t = x.Candidates;
    const int s = x.Score;
    const int l = x.Loss;
    const std::size_t deep = t.size() - 1;
    // The worst move is judged among every line: on the deepest row that
    // holds them all, where a deeper search of a few moves followed.
    const std::size_t broad = t.BroadRows() - 1;
    const int broadCount = int(t[broad].size());
    const Opt lastScore = broadCount > 0 ? ScoreAt(t, broad, std::size_t(broadCount - 1)) : std::nullopt;
    const Opt ownBroadScore = broad == deep ? Opt(s) : ScoreAtRank(t, x.Ranks, broad);
    const Opt topDeep = ScoreAt(t, deep, 0), secondDeep = ScoreAt(t, deep, 1);
    const Opt secondFirst = ScoreAt(t, 0, 1), topSecond = ScoreAt(t, 1, 0);
    const Opt loss1 = LossAtRank(t, x.Ranks, 0);
    const Opt score1 = ScoreAtRank(t, x.Ranks, 0);
    const int firstCount = Count(t, 0);

    // A forced mate let go while the mover stays +5.00 ahead wins anyway: at most dubious.
    if (topDeep == Opt(MateScore) && s >= kDecided && s < MateScore)
        return l > kStepLow ? DubiousMove : 0;
    // Which of several losing moves is the worst changes with depth: none in a lost position.
    if (lastScore && ownBroadScore == lastScore && l > kStepHigh && Above(topDeep, -kStepHigh))
        return WorstMove;
    if (l > kStepHigh && s < kStepLow && Above(topDeep, -kStepHigh))
        return Blunder;
    if (l > kStepMedium && s < kStepHigh && Above(topDeep, -kStepHigh))
        return WeakMove;
    if (const uint16_t praise = Praise(x, previous, material); praise != 0)
        return praise;
    if (l > kStepLow && s < kStepHigh && Above(topDeep, -kStepHigh))
        return DubiousMove;
    // An idea is no longer one where the game is decided.
    if (l < kStepLow && firstCount > 2 && x.MoveNo > 4 && Above(loss1, 0) && Above(Minus(Opt(s), topSecond), kStepLow) &&
        !Above(topDeep, kDecided - 1))
        return InterestingMove;
    if (l == 0 && (firstCount == 1 || (Above(Minus(score1, secondFirst), kStepHigh) && Above(Minus(Opt(s), secondDeep), kStepHigh))))
        return OnlyMove;
    if (l == 0 && s > -kStepDecisive && firstCount > 1 && Above(Minus(Opt(s), secondDeep), kStepHigh))
        return ClearBestMove;
    return 0;
}

// `s`: the score the reader is shown for the move, which a played move's own
// search may give rather than its line in the table.
uint16_t EvaluationCode(const TMove& x, int s)
{
    const TCandidates& t = x.Candidates;
    const int side = x.Side;
    if (s == 0)
        return DrawnPosition;
    if (std::abs(s) < kStepLow) {
        if (t.size() > 3) {
            const std::size_t deep = t.size() - 1;
            const std::size_t last = t[deep].empty() ? 0 : t[deep].size() - 1;
            const Opt spread = Minus(ScoreAt(t, deep, 0), ScoreAt(t, deep, MiddleSlot(last)));
            return spread && *spread < kStepMedium ? QuietEquality : SharpEquality;
        }
        return UnclearPosition;
    }
    // The mover's advantage names the mover's colour, a disadvantage the other one.
    const int gain = std::abs(s);
    const int base = gain < kStepMedium ? SlightEdgeWhite : gain < kStepHigh ? ModerateEdgeWhite : gain < kStepDecisive ? DecisiveEdgeWhite
                                                                                               : BlackCanResign;
    return uint16_t(s > 0 ? base + side : base + 1 - side);
}

// Measures space as the surplus of first-row moves over the previous half-move's table, which
// belongs to the other side. White with 40 moves against 22 has 18 more, giving 26 + 0. The first
// half-move has nothing to compare with and gets 0.
uint16_t SpaceCode(const TMove& x, int moveIndex, const TMoves& moves)
{
    if (moveIndex <= 0 || x.Candidates.empty() || std::size_t(moveIndex) > moves.size())
        return 0;
    const TMove* previous = moves[std::size_t(moveIndex - 1)];
    if (previous->Candidates.empty())
        return 0;
    const int d = Count(x.Candidates, 0) - Count(previous->Candidates, 0);
    if (d > 25)
        return uint16_t(DecisiveSpaceWhite + x.Side);
    if (d > 15)
        return uint16_t(ModerateSpaceWhite + x.Side);
    if (d > 7)
        return uint16_t(SlightSpaceWhite + x.Side);
    return 0;
}

bool IsErrorQuality(uint16_t code)
{
    return code == WeakMove || code == Blunder || code == WorstMove;
}

// Whether the mover made a mistake ("?" or worse) in the half-moves before `moveIndex`.
bool MistakeBefore(const TMoves& moves, int moveIndex, int side)
{
    for (int i = 0; i < moveIndex && std::size_t(i) < moves.size(); ++i)
        if (moves[std::size_t(i)]->Side == side && std::any_of(moves[std::size_t(i)]->Marks.begin(), moves[std::size_t(i)]->Marks.end(), IsErrorQuality))
            return true;
    return false;
}

// An opening is played well only by a side that made no mistake in it.
uint16_t OpeningCode(const TMove& x, int s, int moveIndex, const TMoves& moves)
{
    if (x.MoveNo != 10)
        return 0;
    int base = s < -kStepHigh ? OpeningVeryWeakWhite : s < -kStepMedium ? OpeningWeakWhite : s > kStepMedium ? OpeningVeryGoodWhite
                                                                         : s > kStepLow ? OpeningGoodWhite : 0;
    if ((base == OpeningGoodWhite || base == OpeningVeryGoodWhite) && MistakeBefore(moves, moveIndex, x.Side))
        base = 0;
    return base ? uint16_t(base + x.Side) : 0;
}

// No initiative for a side that can resign: the evaluation says otherwise.
uint16_t InitiativeCode(const TMove& x, int s)
{
    const TCandidates& t = x.Candidates;
    if (t.empty() || s <= -kStepDecisive)
        return 0;
    const Opt g = Minus(ScoreAtRank(t, x.Ranks, t.size() - 1), ScoreAtRank(t, x.Ranks, 0));
    if (!Above(g, kStepLow))
        return 0;
    const int base = *g < kStepMedium ? InitiativeWhite : *g < kStepHigh ? SteadyInitiativeWhite : AttackWhite;
    return uint16_t(base + x.Side);
}

QString LastSentence(const TMove& move, uint16_t from, uint16_t to, const char* const* sentences)
{
    QString text;
    // Runs to the end without stopping, so the last matching mark wins. The sentence table must
    // cover each code from `from` to `to`.
    for (uint16_t code : move.Marks)
        if (code >= from && code <= to)
            text = QCoreApplication::translate("MoveAssessment", sentences[code - from]);
    return text;
}

}  // namespace

void AssessMove(TMove& move, int moveIndex, int which, const TMoves& moves, const TPositionHistory* history)
{
    const bool played = which == kAssessPlayedMove;
    TMove* x = nullptr;
    if (played && move.Ranks.empty() && !move.Coord.isEmpty()) {
        // Searched on its own, outside the engine's lines: judged on its own record.
        x = &move;
    } else {
        if (played) {
            if (move.Ranks.empty())
                return;
            which = move.Ranks.back();
        }
        if (which < 0)
            return;
        x = move.Candidates.Deepest(std::size_t(which));
    }
    if (x == nullptr)
        return;

    const bool hasTable = !x->Candidates.empty();
    const TMove* previous = moveIndex > 0 && std::size_t(moveIndex) <= moves.size() ? moves[std::size_t(moveIndex - 1)] : nullptr;
    // What the candidate's line does to the material, from before the exchange it belongs to.
    std::optional<TLineMaterial> material;
    if (history != nullptr && moveIndex >= 0 && std::size_t(moveIndex) < history->Positions.size())
        material = LineMaterial(*x, history->Positions[std::size_t(moveIndex)],
                                *ExchangeStartBoard(moves, *history, std::size_t(moveIndex)));
    uint16_t quality = hasTable ? QualityCode(*x, previous, material) : uint16_t(0);
    // A book move is theory: the engine's figures stay, but it is no error.
    if (move.Book && x->Coord == move.Coord && IsErrorMark(quality))
        quality = 0;
    const int shown = played ? move.Score : x->Score;
    const uint16_t codes[] = {quality, EvaluationCode(*x, shown), SpaceCode(*x, moveIndex, moves),
                              OpeningCode(*x, shown, moveIndex, moves), InitiativeCode(*x, shown)};
    // The codes replace any the record had: the played move's own line among
    // the candidates is the same record, and it is assessed once more there.
    x->Marks.clear();
    for (uint16_t code : codes)
        if (code != 0)
            x->Marks.push_back(code);
    if (played) {
        move.Marks = x->Marks;
        if (previous != nullptr && hasTable && IsMissedChance(*x, *previous))
            move.Marks.push_back(MissedChance);
    }
}

bool IsMissedChance(const TMove& move, const TMove& previous)
{
    if (previous.Book || previous.Candidates.empty() || move.Candidates.empty())
        return false;
    if (std::none_of(previous.Marks.begin(), previous.Marks.end(), IsErrorQuality))
        return false;
    // From this mover's side: what the position was worth had the opponent
    // played their best, and what it is worth now with this move's best.
    const int before = -(previous.Score + previous.Loss);
    const int best = move.Score + move.Loss;
    const int gain = best - before;
    // Both above the blunder's step: a chance smaller than that, or a half
    // given back smaller than that, is within what two searches of a
    // half-move's budget disagree by.
    return gain > kStepHigh && move.Loss > kStepHigh && 2 * move.Loss > gain && best > -kStepHigh && move.Score < kStepHigh;
}

bool MarkedMissed(const TMove& move)
{
    return std::find(move.Marks.begin(), move.Marks.end(), uint16_t(MissedChance)) != move.Marks.end();
}

QString MissedMark(const TMove& move)
{
    return MarkedMissed(move) ? QualityMark(MissedChance) : QString();
}

QString EvaluationText(const TMove& move)
{
    static const char* const sentences[] = {
        QT_TRANSLATE_NOOP("MoveAssessment", "Ничейная позиция"), QT_TRANSLATE_NOOP("MoveAssessment", "Спокойная равная позиция"), QT_TRANSLATE_NOOP("MoveAssessment", "Равная обоюдоострая борьба"), QT_TRANSLATE_NOOP("MoveAssessment", "Позиция неясная"),
        QT_TRANSLATE_NOOP("MoveAssessment", "У белых небольшое преимущество"), QT_TRANSLATE_NOOP("MoveAssessment", "У черных небольшое преимущество"), QT_TRANSLATE_NOOP("MoveAssessment", "У белых умеренное преимущество"),
        QT_TRANSLATE_NOOP("MoveAssessment", "У черных умеренное преимущество"), QT_TRANSLATE_NOOP("MoveAssessment", "У белых решающее преимущество"), QT_TRANSLATE_NOOP("MoveAssessment", "У черных решающее преимущество"),
        QT_TRANSLATE_NOOP("MoveAssessment", "Черные могут сдаваться"), QT_TRANSLATE_NOOP("MoveAssessment", "Белые могут сдаваться")};
    // The sentences follow the code order from DrawnPosition to the code after BlackCanResign; a
    // new code in between needs a sentence at the same place.
    return LastSentence(move, 10, 21, sentences);
}

QString InitiativeText(const TMove& move)
{
    static const char* const sentences[] = {QT_TRANSLATE_NOOP("MoveAssessment", "Инициатива у белых"), QT_TRANSLATE_NOOP("MoveAssessment", "Инициатива у черных"), QT_TRANSLATE_NOOP("MoveAssessment", "У белых устойчивая инициатива"),
                                            QT_TRANSLATE_NOOP("MoveAssessment", "У черных устойчивая инициатива"), QT_TRANSLATE_NOOP("MoveAssessment", "Белые атакуют"), QT_TRANSLATE_NOOP("MoveAssessment", "Черные атакуют")};
    return LastSentence(move, 36, 41, sentences);
}

QString OpeningPlayText(const TMove& move)
{
    static const char* const sentences[] = {
        QT_TRANSLATE_NOOP("MoveAssessment", "Белые сыграли в дебюте очень слабо"), QT_TRANSLATE_NOOP("MoveAssessment", "Черные сыграли в дебюте очень слабо"), QT_TRANSLATE_NOOP("MoveAssessment", "Белые слабо сыграли в дебюте"),
        QT_TRANSLATE_NOOP("MoveAssessment", "Черные слабо сыграли в дебюте"),      QT_TRANSLATE_NOOP("MoveAssessment", "Белые хорошо сыграли в дебюте"),      QT_TRANSLATE_NOOP("MoveAssessment", "Черные хорошо сыграли в дебюте"),
        QT_TRANSLATE_NOOP("MoveAssessment", "Белые сыграли в дебюте очень хорошо"), QT_TRANSLATE_NOOP("MoveAssessment", "Черные сыграли в дебюте очень хорошо")};
    return LastSentence(move, 106, 113, sentences);
}

QString SpaceCentreText(const TMove& move)
{
    static const char* const sentences[] = {
        QT_TRANSLATE_NOOP("MoveAssessment", "У белых небольшое преимущество в пространстве, "), QT_TRANSLATE_NOOP("MoveAssessment", "У чёрных небольшое преимущество в пространстве, "),
        QT_TRANSLATE_NOOP("MoveAssessment", "У белых умеренное преимущество в пространстве, "), QT_TRANSLATE_NOOP("MoveAssessment", "У чёрных умеренное преимущество в пространстве, "),
        QT_TRANSLATE_NOOP("MoveAssessment", "У белых решающее преимущество в пространстве, "), QT_TRANSLATE_NOOP("MoveAssessment", "У чёрных решающее преимущество в пространстве, ")};
    QString text;
    for (uint16_t code : move.Marks)
        if (code >= 24 && code <= 29)
            text += QCoreApplication::translate("MoveAssessment", sentences[code - 24]);
    // Drops the trailing comma and space of the last sentence; an empty text stays empty.
    text.chop(2);
    return text;
}
