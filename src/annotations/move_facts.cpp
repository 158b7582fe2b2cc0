#include "annotations/move_facts.h"

#include "annotations/assessment_codes.h"
#include "annotations/motifs/board_attacks.h"
#include "annotations/variation_probes.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Whether the move was the engine's first choice at depth 1 or 2 of its
// table; a move whose ranks are not known (searched on its own) counts as
// seen at once, since nothing shows the depth mattered.
bool FirstAtShallowDepths(const TMove& move)
{
    if (move.Ranks.empty())
        return true;
    for (std::size_t depth = 0; depth < 2 && depth < move.Ranks.size(); ++depth)
        if (move.Ranks[depth] == 0)
            return true;
    return false;
}

// Keeps the text starting with a space and each token followed by one, so that every token stands
// between spaces. Has depends on this, and so does the matching of rules.
class TFactWriter {
public:
    void Add(const QString& token) { text_ += token + QLatin1Char(' '); }
    void Add(const char* token) { Add(QLatin1String(token)); }
    void Either(bool condition, const char* yes, const char* no) { Add(condition ? yes : no); }
    bool Has(const QString& token) const { return text_.contains(QLatin1Char(' ') + token + QLatin1Char(' ')); }
    const QString& Text() const { return text_; }

private:
    QString text_ = QStringLiteral(" ");
};

// The move's own entry at depth 1, when its rank and slot are there.
const TMove* FirstDepthSelf(const TMove& move)
{
    if (move.Candidates.empty() || move.Ranks.empty())
        return nullptr;
    return move.Candidates.At(0, move.Ranks[0]);
}

// All bounds are strict: a score equal to kStepHigh gives "PTS<HIGH", and one equal to -kStepHigh
// gives "PTS>-HIGH". The prefix goes in front, as in "prevPTS>HIGH".
void ScoreFacts(TFactWriter& f, const QString& prefix, int s)
{
    auto add = [&](bool c, const char* yes, const char* no) {
        f.Add(prefix + QLatin1String(c ? yes : no));
    };
    add(s > kStepHigh, "PTS>HIGH", "PTS<HIGH");
    add(s > kStepMedium, "PTS>MED", "PTS<MED");
    add(s > kStepLow, "PTS>LOW", "PTS<LOW");
    add(s < -kStepHigh, "PTS<-HIGH", "PTS>-HIGH");
    add(s < -kStepMedium, "PTS<-MED", "PTS>-MED");
    add(s < -kStepLow, "PTS<-LOW", "PTS>-LOW");
}

// A loss equal to a step counts as below it.
void LossFacts(TFactWriter& f, const QString& prefix, int d)
{
    f.Add(prefix + QLatin1String(d > kStepHigh ? "DIFF>HIGH" : "DIFF<HIGH"));
    f.Add(prefix + QLatin1String(d > kStepMedium ? "DIFF>MED" : "DIFF<MED"));
    f.Add(prefix + QLatin1String(d > kStepLow ? "DIFF>LOW" : "DIFF<LOW"));
}

// The mistake candidate's score: the "-" bounds include the threshold itself.
void MistakeFacts(TFactWriter& f, const QString& name, int c)
{
    f.Add(c == -MateScore ? name + QLatin1String("Mate") : QLatin1Char('-') + name + QLatin1String("Mate"));
    auto add = [&](bool cond, const char* yes, const char* no) { f.Add(name + QLatin1String(cond ? yes : no)); };
    add(c > kStepHigh, "PTS>HIGH", "PTS<HIGH");
    add(c > kStepMedium, "PTS>MED", "PTS<MED");
    add(c > kStepLow, "PTS>LOW", "PTS<LOW");
    add(c > -kStepHigh, "PTS>-HIGH", "PTS<-HIGH");
    add(c > -kStepMedium, "PTS>-MED", "PTS<-MED");
    add(c > -kStepLow, "PTS>-LOW", "PTS<-LOW");
    // There is no token for the opposite case, so a rule cannot ask for a mistake that is not a
    // draw.
    if (c == 0)
        f.Add(name + QLatin1String("Draw"));
}

void KnownAnswerFacts(TFactWriter& f, const TMove& move, const TMove* k)
{
    const bool linked = k != nullptr && move.Next != nullptr && k->Prev != nullptr;
    f.Either(linked && move.Next->Coord == k->Coord && move.Coord == k->Prev->Coord, "knownAnswer", "-knownAnswer");
    // Prevented means that both the move and its reply differ from the known pair. If only one of
    // them differs, the result is "-knownAnswer" together with "-preventedAnswer".
    if (linked && !(move.Next->Coord == k->Coord) && !(move.Coord == k->Prev->Coord)) {
        f.Add("preventedAnswer");
        f.Either(k->Score == MateScore, "preventedMate", "-preventedMate");
        LossFacts(f, QStringLiteral("prevented"), k->Prev->Loss);
        if (k->Prev->Loss == 0)
            f.Add("preventedDIFF=0");
    } else {
        f.Add("-preventedAnswer");
    }
}

// Tokens only for a move at its own place in a game that goes on.
const TMove* PlanFacts(TFactWriter& f, const TMove& move, const TMoves& moves)
{
    // The move's index in the game list: Black's move 12 gives (12 - 1) * 2 + 1 = 23. The move
    // must stand there and have a successor, so moves of a variation that differ from the game get
    // no plan tokens at all.
    const long h = (long(move.MoveNo) - 1) * 2 + move.Side;
    if (h < 0 || std::size_t(h) + 1 >= moves.size() || !(moves[std::size_t(h)]->Coord == move.Coord))
        return nullptr;
    const TMove* plan = FindKnownAnswer(moves[std::size_t(h) + 1]);
    f.Either(plan != nullptr, "planMove", "-planMove");
    // A threat is a plan that the same side's next move in this line, two half-moves on, does not
    // carry out.
    if (plan != nullptr && move.Next != nullptr && move.Next->Next != nullptr && !(move.Next->Next->Coord == plan->Coord)) {
        f.Add("threatMove");
        if (plan->Prev != nullptr) {
            const int d = plan->Prev->Loss;
            LossFacts(f, QStringLiteral("threat"), d);
            if (d == 0)
                f.Add("threatDIFF=0");
            if (plan->Score == 0)
                f.Add("threatDraw");
        }
    } else {
        f.Add("-threatMove");
    }
    return plan;
}

}  // namespace

// Counts every occupied square, so kings and pawns are included.
uint8_t CountPieces(const TBoard& board)
{
    uint8_t n = 0;
    for (char square : board.squares)
        n += square != '\0';
    return n;
}

bool IsObviousMove(const TMove& move)
{
    const TMove* self = FirstDepthSelf(move);
    // A move without an entry at the first depth is not obvious.
    return self != nullptr && self->Loss < kStepLow;
}

QString MaterialFacts(const TLineMaterial& m, const QString& prefix)
{
    QString out;
    auto token = [&](bool positive, const char* name) {
        out += (positive ? QString() : QStringLiteral("-")) + prefix + QLatin1String(name) + QLatin1Char(' ');
    };
    auto value = [](const QString& pieces) {
        int v = 0;
        for (QChar c : pieces)
            v += c == QLatin1Char('Q') ? 9 : c == QLatin1Char('R') ? 5 : c == QLatin1Char('P') ? 1 : 3;
        return v;
    };
    const bool exchanged = !m.MoverLost.isEmpty() && !m.OpponentLost.isEmpty();
    token(exchanged && m.MoverLost.size() == m.OpponentLost.size() && value(m.MoverLost) == value(m.OpponentLost), "sameCapture");
    token(exchanged && value(m.MoverLost) == value(m.OpponentLost), "equalCapture");
    // Won: the line ends with more than the position before the exchange had.
    token(m.Gain > 0, "captureWin");
    token(m.Gain == 1, "captureWinPown");
    // Given: the exchange costs material that the rest of the line does not win back.
    const bool gives = m.ExchangeGain < 0 && m.Gain < 0;
    token(gives, "captureLose");
    token(gives && m.Gain == -1, "captureLosePown");
    // Lost: the line ends with less than the position before the exchange had.
    token(m.Gain < 0, "lineLose");
    // A minor piece for a minor piece, by the side that began the exchange:
    // "B-N" gives up the knight for the bishop, "N-B" the bishop for the knight.
    token(m.FromTheMove && m.MoverLost == QLatin1String("N") && m.OpponentLost == QLatin1String("B"), "captureB-N");
    token(m.FromTheMove && m.MoverLost == QLatin1String("B") && m.OpponentLost == QLatin1String("N"), "captureN-B");
    const QString lost = m.MoverLost + m.OpponentLost;
    token(!lost.isEmpty() && lost.count(QLatin1Char('P')) == lost.size(), "capturePowns");
    return out;
}

std::size_t ExchangeStartPly(const TMoves& moves, std::size_t ply)
{
    std::size_t start = std::min(ply, moves.size());
    while (start > 0 && TakesPiece(moves[start - 1]->Form))
        --start;
    return start;
}

const TBoard* ExchangeStartBoard(const TMoves& moves, const TPositionHistory& history, std::size_t ply)
{
    const std::size_t start = ExchangeStartPly(moves, ply);
    return start < history.Positions.size() ? &history.Positions[start] : nullptr;
}

TGamePast GamePastOf(const TMoves& moves, const TPositionHistory& history, std::size_t ply)
{
    TGamePast past;
    past.ExchangeStart = ExchangeStartBoard(moves, history, ply);
    if (ply > 0 && ply <= moves.size() && ply - 1 < history.Positions.size()) {
        past.Prior.Coord = moves[ply - 1]->Coord.str();
        past.Prior.Took = TakenBy(history.Positions[ply - 1], past.Prior.Coord);
    }
    return past;
}

namespace {

// The loss the sentences compare by: the move's loss where the best line
// scores at least that much better, a mate against a mate ranked by its
// distance, and nothing at all where a loss against another depth's best
// meets a best line that scores no better (no comparison would be true).
struct TSpokenLoss {
    std::optional<int> Loss;
    bool FasterMate = false;     // both mate, the best line sooner
    bool LongerDefence = false;  // both are mated, the best line later
};

TSpokenLoss SpokenLoss(const TMove& move, const TMove* best)
{
    TSpokenLoss spoken;
    if (best == nullptr || best->Coord == move.Coord) {
        spoken.Loss = move.Loss;
        return spoken;
    }
    const auto distance = [](const TMove& m) { return m.Mate ? std::abs(int(*m.Mate)) : 0; };
    if (std::abs(move.Score) == MateScore && best->Score == move.Score) {
        const bool known = move.Mate && best->Mate;
        if (move.Score > 0)
            spoken.FasterMate = known && distance(*best) < distance(move);
        else
            spoken.LongerDefence = known && distance(*best) > distance(move);
        spoken.Loss = spoken.FasterMate || spoken.LongerDefence ? 1 : 0;
        return spoken;
    }
    const int below = std::max(0, best->Score - move.Score);
    if (below > 0 || move.Loss == 0)
        spoken.Loss = std::min<int>(move.Loss, below);
    return spoken;
}

// The move's score and loss, its kind (capture, pawn move, alone, obvious,
// combination) and its assessment codes.
void OwnFacts(TFactWriter& f, const TMove& move, const TBoard& board)
{
    const int s = move.Score;
    const TCandidates& t = move.Candidates;
    const TSpokenLoss spoken = SpokenLoss(move, t.empty() ? nullptr : t.At(t.size() - 1, 0));
    ScoreFacts(f, QString(), s);
    f.Either(s == 0, "drawPTS", "-drawPTS");
    f.Either(s == MateScore, "matePTS", "-matePTS");
    f.Either(s == -MateScore, "selfMatePTS", "-selfMatePTS");
    f.Either(s > 2500, "mateSoonPTS", "-mateSoonPTS");
    f.Either(s < -2500, "selfMateSoonPTS", "-selfMateSoonPTS");
    if (move.Prev != nullptr)
        ScoreFacts(f, QStringLiteral("prev"), move.Prev->Score);
    if (spoken.Loss) {
        LossFacts(f, QString(), *spoken.Loss);
        f.Either(*spoken.Loss == 0, "DIFF=0", "DIFF>0");
    }
    f.Either(spoken.FasterMate, "fasterMate", "-fasterMate");
    f.Either(spoken.LongerDefence, "longerDefence", "-longerDefence");
    f.Either(move.Side == 0, "WM", "BM");
    f.Either(move.MoveNo < 10, "debut", "-debut");
    f.Either(CountPieces(board) < 10, "endgame", "-endgame");
    f.Either(move.Form.Capture, "capture", "-capture");
    f.Either(!move.Coord.isEmpty() && move.Form.Piece == '\0' && move.Form.Castles == 0, "pawnMove", "-pawnMove");
    if (!t.empty()) {
        int first = 0;
        for (const TMove* c : t[0])
            first += c != nullptr;
        f.Either(first == 1, "aloneMove", "-aloneMove");
    }
    f.Either(IsObviousMove(move), "obviousMove", "-obviousMove");
    // A combination only the depth revealed: the move scored much less at
    // depth 1 and was not the first choice at the shallow depths (a move
    // first at depth 1 or 2, an only move or a recapture, was seen at once).
    const TMove* self = FirstDepthSelf(move);
    f.Either(t.size() >= 2 && self != nullptr && self->Score + kStepHigh < s && !FirstAtShallowDepths(move), "combination",
             "-combination");
    for (uint16_t code : move.Marks)
        f.Add(QLatin1Char('T') + QString::number(code));
    for (int code : {1, 2, 3, 4, 7, 8, 12, 50}) {
        const QString token = QLatin1Char('T') + QString::number(code);
        if (!f.Has(token))
            f.Add(QLatin1Char('-') + token);
    }
    if (f.Has(QStringLiteral("T36")) || f.Has(QStringLiteral("T37")))
        f.Add("attack");
}

// What the played line and the best line do to the material, compared.
void CaptureComparison(TFactWriter& f, const TMove& move, const TBoard& board, const TBoard& exchangeStart,
                       TMoveFacts& facts)
{
    const TCandidates& t = move.Candidates;
    if (t.empty())
        return;
    facts.Best = t.At(t.size() - 1, 0);
    const TLineMaterial played = LineMaterial(move, board, exchangeStart);
    const TLineMaterial best = facts.Best != nullptr ? LineMaterial(*facts.Best, board, exchangeStart) : TLineMaterial{};
    for (const QString& token : (MaterialFacts(played, QString()) + MaterialFacts(best, QStringLiteral("BEST")))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f.Add(token);
    f.Either(played == best, "captureSameToBEST", "-captureSameToBEST");
    f.Either(facts.Best != nullptr && facts.Best->Score == MateScore, "BESTmatePTS", "-BESTmatePTS");
}

// The mistakes the position offered, and whether the move is one of them.
void MistakeOffers(TFactWriter& f, const TMove& move, TMoveFacts& facts)
{
    facts.Mistake = FindMistake(&move, 0);
    facts.Mistake2 = FindMistake(&move, 1);
    const TMove* mi = facts.Mistake;
    const TMove* mi2 = facts.Mistake2;
    f.Either(mi != nullptr && move.Coord == mi->Coord, "mistakeMove", "-mistakeMove");
    if (mi != nullptr && !(move.Coord == mi->Coord)) {
        f.Add("couldMistakeMove");
        MistakeFacts(f, QStringLiteral("mistake"), mi->Score);
    } else {
        f.Add("-couldMistakeMove");
    }
    // When the second mistake is missing or is the same move as the first, no "mistake2" token is
    // written, negated ones included.
    if (mi2 != nullptr && mi != nullptr && !(mi2->Coord == mi->Coord)) {
        f.Either(move.Coord == mi2->Coord, "mistake2Move", "-mistake2Move");
        if (!(move.Coord == mi2->Coord)) {
            f.Add("couldMistake2Move");
            MistakeFacts(f, QStringLiteral("mistake2"), mi2->Score);
        } else {
            f.Add("-couldMistake2Move");
        }
    }
}

}  // namespace

namespace {

// The tactic of each line a marked move's sentences speak of: the reply's to
// a mistake, the best line's to a mistake or a missed chance, the move's own
// to a good move (!, !!, ★, □). A token names the leading motif's kind ("ANSWERfork"),
// another its pattern ("ANSWERpinDefender"); a line that ends in a named mate
// adds its pattern too ("ANSWERmateBackRank").
void MotifFacts(TFactWriter& f, const TMoveMotifs& motifs)
{
    const auto has = [&f](std::initializer_list<uint16_t> codes) {
        for (uint16_t code : codes)
            if (f.Has(QLatin1Char('T') + QString::number(code)))
                return true;
        return false;
    };
    const bool mistake = has({DubiousMove, WeakMove, Blunder, WorstMove});
    const bool good = has({GoodMove, BrilliantMove, ClearBestMove, OnlyMove});
    const auto say = [&f](const char* prefix, const TLineMotifs& line) {
        if (const TMotif* lead = LeadingMotif(line.Motifs)) {
            const QString kind = QLatin1String(prefix) + MotifKindName(lead->Kind);
            f.Add(kind);
            if (!lead->Pattern.isEmpty())
                f.Add(kind + lead->Pattern.left(1).toUpper() + lead->Pattern.mid(1));
        }
        if (const TMotif* mate = FindMotif(line.Motifs, TMotifKind::Mate); mate != nullptr && !mate->Pattern.isEmpty())
            f.Add(QLatin1String(prefix) + QLatin1String("mate") + mate->Pattern.left(1).toUpper() + mate->Pattern.mid(1));
    };
    if (mistake)
        say("ANSWER", motifs.Answer);
    if (mistake || has({MissedChance}))
        say("BETTER", motifs.Better);
    if (good)
        say("MOVE", motifs.Own);
}

}  // namespace

TMoveFacts BuildMoveFacts(const TMove& move, const TBoard& board, const TMoves& moves, const TGamePast& past)
{
    TMoveFacts facts;
    TFactWriter f;
    OwnFacts(f, move, board);
    facts.Motifs = ReadMoveMotifs(move, board, past.Prior);
    MotifFacts(f, facts.Motifs);
    CaptureComparison(f, move, board, past.ExchangeStart != nullptr ? *past.ExchangeStart : board, facts);
    facts.Known = FindKnownAnswer(&move);
    KnownAnswerFacts(f, move, facts.Known);
    facts.Plan = PlanFacts(f, move, moves);
    MistakeOffers(f, move, facts);
    f.Either(move.Next == nullptr && move.Score == MateScore, "checkmate", "-checkmate");
    facts.Text = f.Text();
    return facts;
}
