/*
 * Checks how a played move becomes a commentary sentence. Rules are parsed from text into
 * conditions and a sentence, BuildMoveFacts describes a move as one string of space-separated
 * tokens, and ComposeComment joins the sentences whose conditions are met and fills their
 * placeholders. The probes behind some tokens (material, known answer, mistake) are also tested
 * directly. Moves are either parsed from hand-written engine reports or left bare, with just the
 * fields a case needs set by hand.
 */
#include "annotations/annotation_rules.h"
#include "annotations/comment_composer.h"
#include "annotations/move_facts.h"
#include "annotations/variation_probes.h"
#include "chess/apply_move.h"
#include "review/move_assessment.h"
#include "engine_test_util.h"
#include "test_util.h"
#include "util/text_decode.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Looks for the token with a space on both sides, so "capture" is not found inside "-capture" or
// "captureWin". This relies on the facts string beginning and ending with a space; without them
// its first and last tokens would never match.
bool HasToken(const QString& facts, const char* token)
{
    return facts.contains(QLatin1Char(' ') + QString::fromUtf8(token) + QLatin1Char(' '));
}

// A played move parsed from hand-written reports on the initial position.
struct Analysed {
    // The move and the records parsed for it are allocated here, so the pointer below is good only
    // as long as this struct lives.
    TMoveArena records;
    TMove* move;
    // Each element of depths is one search depth, from the shallowest, listing lines of coordinate
    // moves with their scores. The played move is given in short notation ("e4") and looked up
    // among those lines. Side 0 is White.
    Analysed(const std::vector<TDepthReports>& depths, const char* san, int side = 0)
    {
        move = records.New();
        move->MoveNo = 1;
        move->Side = uint8_t(side);
        move->San = QString::fromLatin1(san);
        // A fatal ASSERT returns from its function and cannot stand in a constructor, so a failed
        // parse is recorded and the test runs on with whatever was filled in.
        EXPECT_TRUE(ParseEngineOutput(Reports(depths), *move,
                                      TParseInput{InitialBoard(), nullptr, records, {}, PlayedAmong(depths, InitialBoard(), move->San)})
                        .Ok());
    }
};

TAnnotations Rules(const char* text)
{
    return ParseAnnotations(SplitLines(Q(text)));
}

}  // namespace

// A rule is three lines: conditions, sentence, and a separator whose content is dropped, as
// "ignored" shows. Blanks and tabs part the conditions, quotes keep several words as one
// condition, and a doubled quote inside them stands for one. The sentence keeps its outer spaces.
// A blank condition line gives a rule without conditions, so "T1\nA\n\n\n" holds a second, empty
// rule, while the same text with one line end fewer holds just the first.
TEST(AnnotationRules, LoaderTable)
{
    struct Case {
        const char* text;
        std::vector<std::pair<QStringList, const char*>> rules;
    };
    const Case cases[] = {
        {"", {}},
        {"\nЛюбой ход.\n\n", {{{}, "Любой ход."}}},
        {"   \t \nТекст\n", {{{}, "Текст"}}},
        {"WM\t\tDIFF=0   capture\n  Текст с пробелами  \n", {{{"WM", "DIFF=0", "capture"}, "  Текст с пробелами  "}}},
        {"\"PTS>HIGH PTS>MED\" WM\nA\n\n", {{{"PTS>HIGH PTS>MED", "WM"}, "A"}}},
        {"\"a \"\"b\"\"\" c\nA\n\n", {{{"a \"b\"", "c"}, "A"}}},
        {"T1\nA\n\nT2", {{{"T1"}, "A"}, {{"T2"}, ""}}},
        {"T1\nA\n\n\n", {{{"T1"}, "A"}, {{}, ""}}},
        {"T1\r\nA\r\n\r\nT2\r\nB\r\nignored", {{{"T1"}, "A"}, {{"T2"}, "B"}}},
    };
    for (const Case& c : cases) {
        const TAnnotations rules = Rules(c.text);
        // Fatal on purpose: the loop below indexes the expected rules by the parsed count and
        // would run past their end if the sizes differed.
        ASSERT_EQ(rules.size(), c.rules.size()) << c.text;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].Conditions, c.rules[i].first) << c.text;
            EXPECT_EQ(rules[i].Text, Q(c.rules[i].second)) << c.text;
        }
    }
}

// The same text is written in two encodings and must load alike, though the loader is given
// nothing but paths.
TEST(AnnotationRules, EncodingsAndMissingFile)
{
    QTemporaryDir dir;
    const QString text = Q("WM\n[Белые/Чёрные] играют.\n\n");
    const QString utf8 = dir.filePath(QStringLiteral("utf8.txt")), cp1251 = dir.filePath(QStringLiteral("cp.txt"));
    {
        // The inner block closes the file when it ends, so the bytes are on disk before the loader
        // opens the path.
        QFile f(utf8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    {
        QFile f(cp1251);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp1251(text));
    }
    for (const QString& path : {utf8, cp1251}) {
        const TResult<TAnnotations> rules = LoadAnnotations({path});
        ASSERT_TRUE(rules.Ok()) << rules.Error().toStdString();
        ASSERT_EQ(rules.Value().size(), 1u);
        EXPECT_EQ(rules.Value()[0].Text, Q("[Белые/Чёрные] играют."));
    }
    // This path is never created. In a list it is passed over for the next one; alone it makes the
    // load fail with an error that names it.
    const QString missing = dir.filePath(QStringLiteral("annotations.txt"));
    EXPECT_EQ(LoadAnnotations({missing, utf8}).Value().size(), 1u) << "the first file found is taken";
    const TResult<TAnnotations> none = LoadAnnotations({missing});
    ASSERT_FALSE(none.Ok());
    EXPECT_TRUE(none.Error().contains(missing)) << none.Error().toStdString();
}

// A rule that asks for a fact's absence can speak only where the fact is
// decided: every such fact of the project's rules is written either way for
// an analysed half-move of a game that goes on (the facts a guard decides,
// such as a tempting move's mate, are written where their guard holds).
TEST(MoveFacts, EveryAbsenceTheRulesAskForIsDecided)
{
    const QStringList guarded{QStringLiteral("-mistakeMate"), QStringLiteral("-preventedMate"), QStringLiteral("-threatMove")};
    Analysed a({{{"e2e4 e7e5", 30}, {"d2d4 d7d5", 20}}, {{"e2e4 e7e5", 30}, {"d2d4 d7d5", 20}}}, "d4");
    // An empty reply after the move is enough to make the game go on. For the last half-move of a
    // game no plan tokens are written, and rules asking for "-planMove" would then seem undecided.
    TMove reply;
    const QString facts = BuildMoveFacts(*a.move, InitialBoard(), {a.move, &reply}).Text;
    for (const char* file : {"/data/annotations.txt", "/data/annotations.en.txt"}) {
        const TResult<TAnnotations> rules = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR) + QLatin1String(file)});
        ASSERT_TRUE(rules.Ok()) << file;
        for (const TAnnotation& rule : rules.Value()) {
            for (const QString& token : rule.Conditions) {
                if (token.startsWith(QLatin1Char('-')) && !guarded.contains(token)) {
                    // A fact counts as decided when it is written in either form: for "-capture"
                    // both "-capture" and "capture" will do. A token found in neither form marks a
                    // rule that could never speak for this move.
                    EXPECT_TRUE(HasToken(facts, token.toUtf8().constData()) || HasToken(facts, token.mid(1).toUtf8().constData()))
                        << file << ": " << token.toStdString() << " in" << facts.toStdString();
                }
            }
        }
    }
}

// The missed chance is said in the commentary with what the best move won.
TEST(Composer, TheMissedChanceHasItsSentence)
{
    const TResult<TAnnotations> rules = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.txt")});
    ASSERT_TRUE(rules.Ok());
    // In the first line White's second move e4xd5 takes a pawn, so the sentence can name the gain.
    // In the second nothing is taken and the general wording is expected.
    for (const auto& [best, says] : {std::pair{"e2e4 d7d5 e4d5", "Упущено: 1. e2-e4 выигрывало пешку."},
                                     std::pair{"e2e4 d7d6 d2d4", "Упущено: 1. e2-e4 использовало ошибку соперника."}}) {
        Analysed a({{{best, 200}, {"a2a3 a7a6", 0}}, {{best, 200}, {"a2a3 a7a6", 0}}}, "a3");
        // Parsing the reports does not assess the move here, so the mark the rule depends on is
        // added by hand.
        a.move->Marks.push_back(MissedChance);
        const QString text = ComposeComment(*a.move, InitialBoard(), {}, rules.Value());
        EXPECT_TRUE(text.contains(Q(says))) << text.toStdString();
    }
}

// A move with no candidates reads as a level score with no loss, hence drawPTS and DIFF=0. The
// whole string is compared, so a new token or a changed order in BuildMoveFacts shows up here.
// With an empty list of moves, planMove and threatMove are written in neither form.
TEST(MoveFacts, WithoutEngineData)
{
    TMove m;
    m.MoveNo = 1;
    m.Form = FormOf("e2-e4");
    m.Coord = QStringLiteral("e2e4");
    EXPECT_EQ(BuildMoveFacts(m, InitialBoard(), {}).Text,
              QStringLiteral(" PTS<HIGH PTS<MED PTS<LOW PTS>-HIGH PTS>-MED PTS>-LOW drawPTS -matePTS -selfMatePTS "
                             "-mateSoonPTS -selfMateSoonPTS DIFF<HIGH DIFF<MED DIFF<LOW DIFF=0 -fasterMate -longerDefence WM debut -endgame "
                             "-capture pawnMove -obviousMove -combination -T1 -T2 -T3 -T4 -T7 -T8 -T12 -T50 -knownAnswer "
                             "-preventedAnswer -mistakeMove -couldMistakeMove -checkmate "));
    // At its own place in a game that goes on, the plan row speaks too.
    TMove reply;
    const TMoves moves{&m, &reply};
    const QString facts = BuildMoveFacts(m, InitialBoard(), moves).Text;
    EXPECT_TRUE(facts.contains(QStringLiteral(" -knownAnswer -preventedAnswer -planMove -threatMove -mistakeMove ")));
    // The last half-move gets no plan tokens at all.
    const TMoves last{&reply, &m};
    // Number and side must agree with the move's place in the list: Black's first move is at index
    // (1 - 1) * 2 + 1 = 1, the last of the two.
    m.MoveNo = 1;
    m.Side = 1;
    // Searching for a part of the name catches the token with or without its minus.
    EXPECT_FALSE(BuildMoveFacts(m, InitialBoard(), last).Text.contains(QStringLiteral("lanMove")));
}

// A sentence compares the move with the best line by what both score: a loss
// against another depth's best, where the best scores no better, says
// nothing; a mate against a mate counts its moves.
TEST(MoveFacts, ComparisonsHold)
{
    struct TCase {
        const char* name;
        int score, loss;
        TMateDistance mate;
        int bestScore;
        TMateDistance bestMate;
        std::vector<const char*> present, absent;
    };
    // The difference comes from the two scores, not from the stored loss alone. With a loss of 60,
    // a best of 110 against 50 gives 60, between LOW (40) and MED (90); a best of 80 gives 30,
    // below LOW; a best of 40 leaves all DIFF tokens out. Between two mates the distances decide:
    // 6 against 4 is slower, and being mated in 3 where 7 was possible is a shorter defence.
    const TCase cases[] = {
        {"a loss the scores show", 50, 60, {}, 110, {}, {"DIFF>0", "DIFF>LOW", "DIFF<MED"}, {"DIFF=0"}},
        {"the best scores below the move", 50, 60, {}, 40, {}, {}, {"DIFF=0", "DIFF>0", "DIFF>LOW", "DIFF<LOW"}},
        {"the best scores less above than the loss", 50, 60, {}, 80, {}, {"DIFF>0", "DIFF<LOW"}, {"DIFF>LOW"}},
        {"a slower mate", MateScore, 0, 6, MateScore, 4, {"fasterMate", "DIFF>0", "DIFF<LOW"}, {"DIFF=0", "-fasterMate"}},
        {"as fast a mate", MateScore, 0, 3, MateScore, 3, {"DIFF=0", "-fasterMate"}, {"fasterMate"}},
        {"mated sooner", -MateScore, 0, -3, -MateScore, -7, {"longerDefence", "DIFF>0"}, {"DIFF>HIGH"}},
        {"a mate let go", 300, 31700, {}, MateScore, 2, {"DIFF>HIGH", "BESTmatePTS"}, {"fasterMate"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Analysed a({{{"e2e4", 110}, {"d2d4", 50}}, {{"e2e4", 110}, {"d2d4", 50}}}, "d4");
        // The first line of the second, deepest depth is the one the move is compared with. The
        // reports above serve to create these records; their scores are overwritten for each case.
        TMove* best = a.move->Candidates.At(1, 0);
        ASSERT_NE(best, nullptr);
        a.move->Score = c.score;
        a.move->Loss = uint16_t(c.loss);
        a.move->Mate = c.mate;
        best->Score = c.bestScore;
        best->Mate = c.bestMate;
        const QString facts = BuildMoveFacts(*a.move, InitialBoard(), {}).Text;
        for (const char* token : c.present)
            EXPECT_TRUE(HasToken(facts, token)) << token << " in" << facts.toStdString();
        for (const char* token : c.absent)
            EXPECT_FALSE(HasToken(facts, token)) << token << " in" << facts.toStdString();
    }
}

TEST(MoveFacts, Bounds)
{
    struct Case {
        int score;
        uint16_t loss;
        std::vector<const char*> present;
    };
    // Pairs one point apart pin the bounds 40, 90 and 140. A value equal to its bound stays on the
    // milder side: 140 is still PTS<HIGH and 141 is PTS>HIGH, -140 is still PTS>-HIGH and -141 is
    // PTS<-HIGH. A mate score with no distance set reads as checkmate for the mover, but not when
    // the sign is negative.
    const Case cases[] = {
        {140, 0, {"PTS<HIGH", "PTS>MED", "DIFF<HIGH", "DIFF<MED", "DIFF<LOW", "DIFF=0"}},
        {141, 141, {"PTS>HIGH", "DIFF>HIGH", "DIFF>MED", "DIFF>LOW", "DIFF>0"}},
        {-140, 90, {"PTS>-HIGH", "PTS<-MED", "DIFF<MED"}},
        {-141, 91, {"PTS<-HIGH", "DIFF>MED"}},
        {-40, 40, {"PTS>-LOW", "DIFF<LOW"}},
        {-41, 41, {"PTS<-LOW", "DIFF>LOW"}},
        {32000, 0, {"matePTS", "mateSoonPTS", "checkmate"}},
        {2500, 0, {"-mateSoonPTS", "-checkmate"}},
        {-32000, 0, {"selfMatePTS", "selfMateSoonPTS", "-checkmate"}},
    };
    for (const Case& c : cases) {
        TMove m;
        m.Score = c.score;
        m.Loss = c.loss;
        const QString facts = BuildMoveFacts(m, InitialBoard(), {}).Text;
        for (const char* token : c.present)
            EXPECT_TRUE(HasToken(facts, token)) << c.score << " lacks " << token;
    }
}

TEST(MoveFacts, MarksNotationAndBoard)
{
    TMove m;
    // Marks the move has come first, in their order, then the absent ones of a fixed set. 14 and
    // 24 are outside that set, so a rule cannot ask for their absence.
    m.Marks = {1, 14, 24};
    EXPECT_TRUE(BuildMoveFacts(m, InitialBoard(), {}).Text.contains(
        QStringLiteral(" T1 T14 T24 -T2 -T3 -T4 -T7 -T8 -T12 ")));
    m.Marks = {36};
    EXPECT_TRUE(HasToken(BuildMoveFacts(m, InitialBoard(), {}).Text, "attack"));
    m.Form = FormOf("0-0");
    EXPECT_TRUE(HasToken(BuildMoveFacts(m, InitialBoard(), {}).Text, "-pawnMove"));
    m.Coord = QStringLiteral("e4d5");
    m.Form = FormOf("e4xd5");
    const QString capture = BuildMoveFacts(m, InitialBoard(), {}).Text;
    EXPECT_TRUE(HasToken(capture, "capture") && HasToken(capture, "pawnMove"));
    // The boards differ by Black's rook alone. Ten pieces, kings and pawns included, are not yet
    // an endgame; nine are.
    EXPECT_TRUE(HasToken(BuildMoveFacts(m, BoardWith("Ke1 ke8 Pa2 Pb2 Pc2 pa7 pb7 pc7 Rh1 rh8"), {}).Text, "-endgame"));
    EXPECT_TRUE(HasToken(BuildMoveFacts(m, BoardWith("Ke1 ke8 Pa2 Pb2 Pc2 pa7 pb7 pc7 Rh1"), {}).Text, "endgame"));
    EXPECT_EQ(CountPieces(InitialBoard()), 32);
}

// Material is counted over the whole exchange a move belongs to, from the
// position before it began, and to the end of the line.
TEST(VariationProbes, MaterialOfAnExchange)
{
    struct TCase {
        const char* name;
        const char* before;  // the position before the exchange
        std::vector<const char*> played;  // moves played before the line, coordinates
        int side;                          // who plays the line's first move
        std::vector<std::pair<const char*, const char*>> line;
        // Gain runs to the end of the line, exchangeGain stops with the exchange the first move
        // belongs to. They part when a quiet move comes first: Bg5 and a later Bxf6 give 3 and 0.
        int gain, exchangeGain;
        const char *moverLost, *opponentLost;
        bool fromTheMove;
        const char* tokens;  // those of MaterialFacts that hold
    };
    // Values are 1 for a pawn, 3 for a knight or bishop, 5 for a rook and 9 for a queen. The
    // sacrifice won back gives a bishop for a pawn and a queen: -3 + 1 + 9 = 7. The promotion
    // gains 9 - 1 = 8 with nothing captured. In the plain recapture the rook lost before the line
    // began is counted too, so 5 - 5 = 0 instead of a rook won.
    const TCase cases[] = {
        {"a free pawn", "Ke1 ke8 Nc3 pd5", {}, 0, {{"c3d5", "Кc3xd5"}}, 1, 1, "", "P", true,
         "captureWin captureWinPown capturePowns"},
        {"a recapture only takes back", "Ke1 ke8 Rc1 Bd2 rc8", {"c8c1"}, 0, {{"d2c1", "Сd2xc1"}}, 0, 0, "R", "R", false,
         "sameCapture equalCapture"},
        {"a rook and a bishop for a rook and a knight", "Ke1 ke8 Re2 Be3 Pd2 re5 nc4", {"e5e3"}, 0,
         {{"e2e3", "Лe2xe3"}, {"c4e3", "Кc4xe3"}, {"d2e3", "d2xe3"}}, 0, 0, "RB", "RN", false, "sameCapture equalCapture"},
        {"a bishop given for a knight", "Ke1 ke8 Bb5 nc6 pb7", {}, 0, {{"b5c6", "Сb5xc6"}, {"b7c6", "b7xc6"}}, 0, 0, "B", "N", true,
         "sameCapture equalCapture captureN-B"},
        {"a quiet move, the exchange later", "Ke1 ke8 Bc1 nf6 ph7", {}, 0,
         {{"c1g5", "Сc1-g5"}, {"h7h6", "h7-h6"}, {"g5f6", "Сg5xf6"}}, 3, 0, "", "", true, "captureWin"},
        {"a sacrifice", "Ke1 kg8 Bd3 ph7", {}, 0, {{"d3h7", "Сd3xh7+"}, {"g8h7", "Крg8xh7"}}, -2, -2, "B", "P", true, "captureLose lineLose"},
        {"a quiet move, a piece lost later", "Ke1 ke8 Nc3 Pa2 pb5", {}, 0,
         {{"a2a3", "a2-a3"}, {"b5b4", "b5-b4"}, {"e1d2", "Крe1-d2"}, {"b4c3", "b4xc3+"}}, -3, 0, "", "", true, "lineLose"},
        {"a sacrifice won back", "Ke1 kg8 Bd3 Qd1 ph7 qd8", {}, 0,
         {{"d3h7", "Сd3xh7+"}, {"g8h7", "Крg8xh7"}, {"d1d8", "Фd1xd8"}}, 7, 7, "B", "QP", true, "captureWin"},
        {"a promotion", "Ke1 ke8 Pb7", {}, 0, {{"b7b8q", "b7-b8Ф"}}, 8, 8, "", "", true, "captureWin"},
        {"Black's recapture", "Ke1 ke8 Nc3 bb4 pb7", {"c3b5"}, 1, {{"b4c3", "Сb4-c3"}}, 0, 0, "", "", true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both positions are needed: start is where counting begins, board is where the line's
        // first move is played.
        const TBoard start = BoardWith(c.before);
        TBoard board = start;
        for (const char* coord : c.played)
            ApplyMove(QString::fromLatin1(coord), board);
        // A deque keeps its elements in place as it grows at the end, so the links set between the
        // moves stay valid.
        std::deque<TMove> store;
        for (const auto& [coord, notation] : c.line) {
            TMove& m = store.emplace_back();
            m.Coord = QString::fromLatin1(coord);
            // The size already includes this move, so the first one gets the side of the case and
            // the sides alternate from there.
            m.Side = uint8_t((c.side + store.size() - 1) % 2);
            SetNotation(m, notation);
        }
        for (std::size_t i = 0; i + 1 < store.size(); ++i)
            store[i].Next = &store[i + 1];
        const TLineMaterial m = LineMaterial(store.front(), board, start);
        EXPECT_EQ(m.Gain, c.gain);
        EXPECT_EQ(m.ExchangeGain, c.exchangeGain);
        EXPECT_EQ(m.MoverLost, QString::fromLatin1(c.moverLost));
        EXPECT_EQ(m.OpponentLost, QString::fromLatin1(c.opponentLost));
        EXPECT_EQ(m.FromTheMove, c.fromTheMove);
        // Tokens with a minus are dropped, so each case lists just what holds, in the order
        // MaterialFacts writes it.
        QStringList held;
        for (const QString& token : MaterialFacts(m, QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!token.startsWith(QLatin1Char('-')))
                held << token;
        EXPECT_EQ(held.join(QLatin1Char(' ')), QString::fromLatin1(c.tokens));
    }
}

TEST(MoveFacts, ExchangeStartsBeforeTheCapturesJustPlayed)
{
    std::deque<TMove> store;
    TMoves moves;
    for (bool capture : {false, true, true, false, true}) {
        TMove& m = store.emplace_back();
        m.Form.Capture = capture;
        moves.push_back(&m);
    }
    // The start is found by stepping back over the captures right before the ply. At ply 3 the
    // moves at 2 and 1 are captures and the one at 0 is not, giving 1; at ply 4 the move before is
    // quiet, so the exchange starts there. A ply equal to the number of moves is allowed and means
    // the position after the last one.
    const std::size_t starts[] = {0, 1, 1, 1, 4, 4};
    for (std::size_t ply = 0; ply <= moves.size(); ++ply)
        EXPECT_EQ(ExchangeStartPly(moves, ply), starts[ply]) << ply;
}

TEST(VariationProbes, KnownAnswer)
{
    Analysed one({{{"e2e4 e7e5", 30}, {"d2d4 e7e5", 20}}}, "e4");
    EXPECT_EQ(FindKnownAnswer(one.move), nullptr) << "fewer than two depths";
    EXPECT_EQ(FindKnownAnswer(nullptr), nullptr);
    // Three different first moves meet the same reply e7e5, which makes it the known answer. The
    // record returned is the one in the line of the best move, so its Prev leads back to that
    // move.
    const TDepthReports depth{{"e2e4 e7e5 g1f3", 30}, {"d2d4 e7e5 d4e5", 20}, {"g1f3 e7e5 f3e5", 10}};
    Analysed many({depth, depth, depth}, "e4");
    const TMove* k = FindKnownAnswer(many.move);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Coord.str(), QStringLiteral("e7e5"));
    EXPECT_EQ(k->Prev, many.move->Candidates.At(2, 0)) << "the leader's first occurrence at the deepest depth";
    // Two replies level: no margin, no known answer.
    const TDepthReports split{{"e2e4 e7e5", 30}, {"d2d4 d7d5", 20}};
    Analysed level({split, split, split}, "e4");
    EXPECT_EQ(FindKnownAnswer(level.move), nullptr);
}

TEST(VariationProbes, MistakeBounds)
{
    struct Case {
        int shallowLoss, deepTop, deepScore;
        bool found;
    };
    // At the shallow depth the move may lose up to 89; at 90 it already looked bad there. At the
    // deep one a gap of 140 is enough when the move then scores 0 (140 - 0), but not when it
    // scores 10 (150 - 10), where 141 is needed. A gap of 90 is too small even at 0.
    const Case cases[] = {{0, 140, 0, true},  {0, 150, 10, false}, {0, 151, 10, true},
                          {90, 300, 0, false}, {89, 300, 0, true}, {0, 90, 0, false}};
    for (const Case& c : cases) {
        Analysed a({{{"e2e4", 100}, {"d2d4", 100 - c.shallowLoss}}, {{"e2e4", c.deepTop}, {"d2d4", c.deepScore}}},
                   "e4");
        const TMove* mistake = FindMistake(a.move, 0);
        EXPECT_EQ(mistake != nullptr, c.found) << c.shallowLoss << " " << c.deepTop << " " << c.deepScore;
        if (mistake != nullptr) {
            EXPECT_EQ(mistake, a.move->Candidates.At(1, 1)) << "the deep record is returned";
        }
        EXPECT_EQ(FindMistake(a.move, 1), nullptr) << "the last depth has no gaps";
        EXPECT_EQ(FindMistake(a.move, 2), nullptr);
    }
    // The bound includes -140 here, unlike the move's own PTS tokens, where -140 is still
    // PTS>-HIGH. In both cases d2d4 stands level with the best at the first depth and drops at the
    // second, while the played e4 avoids it.
    for (const auto& [score, token] : {std::pair{-140, "mistakePTS<-HIGH"}, std::pair{-139, "mistakePTS>-HIGH"}}) {
        Analysed a({{{"e2e4", 100}, {"d2d4", 100}}, {{"e2e4", 100}, {"d2d4", score}}}, "e4");
        const QString facts = BuildMoveFacts(*a.move, InitialBoard(), {}).Text;
        EXPECT_TRUE(HasToken(facts, "couldMistakeMove")) << facts.toStdString();
        EXPECT_TRUE(HasToken(facts, token)) << facts.toStdString();
        EXPECT_TRUE(HasToken(facts, "-mistakeMate"));
    }
}

TEST(Composer, RulesAndPlaceholders)
{
    TMove m;
    m.MoveNo = 3;
    const TBoard board = InitialBoard();
    EXPECT_EQ(ComposeComment(m, board, {}, {}), QString());
    // Sentences follow the order of the rules, each with a space after it, and a rule speaks when
    // all its conditions are written among the facts.
    EXPECT_EQ(ComposeComment(m, board, {}, Rules("WM\nA\n\nDIFF=0 drawPTS\nB\n\n")), QStringLiteral("A B "));
    // A condition with a minus needs that very token. For a bare move neither "-aloneMove" nor
    // "-captureWin" is written, so these rules stay silent although the facts themselves are
    // absent too.
    EXPECT_EQ(ComposeComment(m, board, {}, Rules("-aloneMove\nA\n\n-captureWin\nB\n\nPTS>HIGH\nC\n\n")), QString());
    EXPECT_EQ(ComposeComment(m, board, {}, Rules("prevPTS<HIGH\nA\n\n")), QString()) << "whole tokens only";
    // The first word of a pair is used when White moved and its counterpart when Black did, so the
    // reversed pairs name the opponent. The last one is spelled with a plain "е", matches no
    // placeholder and is left as it stands.
    const TAnnotations sides = Rules("\n[Белые/Чёрные] [Белых/Чёрных] [Белым/Чёрным] [Чёрные/Белые] [Чёрных/Белых] "
                                     "[Чёрным/Белым] [Белые/Черные]\n\n");
    EXPECT_EQ(ComposeComment(m, board, {}, sides), Q("Белые Белых Белым Чёрные Чёрных Чёрным [Белые/Черные] "));
    m.Side = 1;
    EXPECT_EQ(ComposeComment(m, board, {}, sides), Q("Чёрные Чёрных Чёрным Белые Белых Белым [Белые/Черные] "));
    // With no candidates there is no best move to name, so the placeholder stays in the text. A
    // full stop right after a question mark is dropped.
    EXPECT_EQ(ComposeComment(m, board, {}, Rules("\nЛучше [BEST_MOVE]. Ход?.\n\n")), Q("Лучше [BEST_MOVE]. Ход? "));
}

// A mating move is said to mate, and nothing of the material or plans behind it.
TEST(Composer, AMateIsSaidAlone)
{
    TMove m;
    m.MoveNo = 30;
    m.Form.Capture = true;
    const TAnnotations rules = Rules("checkmate\nМат!\n\ncapture\nВзятие.\n\n");
    // Without a mate score the same move and rules do speak of the capture, which shows that it is
    // the mate that silences them below.
    EXPECT_EQ(ComposeComment(m, InitialBoard(), {}, rules), Q("Взятие. "));
    m.Score = MateScore;
    EXPECT_EQ(ComposeComment(m, InitialBoard(), {}, rules), Q("Мат! "));
}

TEST(Composer, MoveReferences)
{
    const TDepthReports depth{{"e2e4 e7e5 g1f3", 30}, {"d2d4 e7e5 d4e5", 20}, {"g1f3 e7e5 f3e5", 10},
                              {"a2a3 a7a6 b2b3", -50}};
    Analysed known({depth, depth, depth}, "e4");
    AssessMove(*known.move, 0, kAssessPlayedMove, {known.move});
    // The first two rules exclude each other: the known answer either meets the played move or was
    // prevented by it. The third has no conditions and is said in both cases.
    const TAnnotations rules = Rules("knownAnswer\nОтвет: [KNOWN_ANSWER].\n\n"
                                     "preventedAnswer\nНе допущено [KNOWN_ANSWER] после [BEST_MOVE].\n\n"
                                     "\n[BEST_ANSWER_MOVE] | [BEST_LINE]\n\n");
    EXPECT_EQ(ComposeComment(*known.move, InitialBoard(), {}, rules),
              Q("Ответ: 1. ... e7-e5 2. Кg1-f3. 1. ... e7-e5 | 1. e2-e4 e7-e5 2. Кg1-f3 "));
    // Here a3 is met by a7-a6, so the reply e7-e5 to the other three moves was prevented.
    // BEST_ANSWER_MOVE follows the played move and changes with it, while BEST_LINE remains the
    // line of 1. e2-e4.
    Analysed prevented({depth, depth, depth}, "a3");
    EXPECT_EQ(ComposeComment(*prevented.move, InitialBoard(), {}, rules),
              Q("Не допущено 1. ... e7-e5 после 1. e2-e4. 1. ... a7-a6 | 1. e2-e4 e7-e5 2. Кg1-f3 "));
    EXPECT_EQ(ComposeComment(*prevented.move, InitialBoard(), {}, Rules("\n[KNOWN_ANSWER] [KNOWN_ANSWER_FOR]\n")),
              Q("1. ... e7-e5 2. Кg1-f3 1. e2-e4 "));
    // The move itself, whatever line was said before it.
    EXPECT_EQ(ComposeComment(*prevented.move, InitialBoard(), {}, Rules("\nСильнее было [BEST_LINE]. После [MOVE] — так.\n")),
              Q("Сильнее было 1. e2-e4 e7-e5 2. Кg1-f3. После 1. a2-a3 — так. "));
    // A label ending in "!" followed by a full stop loses the full stop.
    prevented.move->Candidates.At(2, 0)->Marks = {1};
    EXPECT_EQ(ComposeComment(*prevented.move, InitialBoard(), {}, Rules("\nЛучше [BEST_MOVE].\n")),
              Q("Лучше 1. e2-e4! "));
}

// "A combination only the depth revealed" needs more than a score that rose:
// a move the engine already put first at depth 1 or 2 was seen at once.
TEST(MoveFacts, CombinationOnlyWhereTheDepthMattered)
{
    // In all three cases e4 ends at 300 against 100, so the final scores cannot tell them apart.
    // In the first it is second at depths 1 and 2 and leads only at 3; in the others it already
    // leads at depth 1 or at depth 2, which is enough to rule the combination out.
    struct Case {
        std::vector<TDepthReports> depths;
        bool combination;
    } cases[] = {
        {{{{"d2d4", 100}, {"e2e4", -100}}, {{"d2d4", 100}, {"e2e4", -50}}, {{"e2e4", 300}, {"d2d4", 100}}}, true},
        {{{{"e2e4", 50}, {"d2d4", 40}}, {{"e2e4", 120}, {"d2d4", 40}}, {{"e2e4", 300}, {"d2d4", 100}}}, false},
        {{{{"d2d4", 100}, {"e2e4", -100}}, {{"e2e4", 150}, {"d2d4", 100}}, {{"e2e4", 300}, {"d2d4", 100}}}, false},
    };
    for (const Case& c : cases) {
        Analysed a(c.depths, "e4");
        EXPECT_EQ(HasToken(BuildMoveFacts(*a.move, InitialBoard(), {}).Text, "combination"), c.combination)
            << BuildMoveFacts(*a.move, InitialBoard(), {}).Text.toStdString();
    }
}
