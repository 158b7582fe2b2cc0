// Prints the figures of a review: the wall time of one analysed half-move
// divided by the search time T (real Stockfish), the memory the program holds
// (peak, and per analysed half-move: the engine is a process of its own and
// not counted), the time between the engine's "bestmove" and the next
// command sent to it (from the engine transcript's timestamps), and the time
// to parse and assess one half-move of the 3-second capture. With --index, only the time to index the games of a PGN
// file (read and decode, split into lines, index), best of three.
//   ladyevid-bench [--movetime MS] [--half-moves N] [--game PGN] [--parse-only]
//   ladyevid-bench --index PGN
// With --jobs, the whole game reviewed by the command-line program with K
// engines for each K given (by default 1, 2, 4, 8 and one per core): the
// command's wall time over n·T/K, and, from a run with the engines'
// transcript made just before it, how long each engine sat idle (from the transcript's
// timestamps: before its first search, between searches, after its last),
// and the command's own time outside the transcript's last search (reading
// the game before, the report and the database after).
//   ladyevid-bench --jobs [K,K,...] [--movetime MS] [--game PGN]   (Kasparov–Topalov by default)
#include "chess/legal_moves.h"
#include "chess/apply_move.h"
#include "analysis/candidate_tables.h"
#include "review/move_assessment.h"
#include "analysis/analysis_run.h"
#include "review/open_game.h"
#include "pgn/game_index.h"
#include "review/review_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Records when each half-move starts; stops the run after `limit` half-moves.
class TTimingView : public TReviewView {
public:
    TGameState* State = nullptr;
    int Limit = 0;
    std::vector<qint64> Starts;
    QElapsedTimer Clock;

    void ShowMessage(const QString& text) override { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }
    void SetPath(const QString&) override {}
    void SetMemo(const QStringList&) override {}
    void SetPlayersLine(const QString&) override {}
    void SetEventLine(const QString&) override {}
    void SetOpeningLine(const QString&) override {}
    void DrawBoard(const TBoard&) override {}
    void SetAnalyzeEnabled(bool) override {}
    void ShowTree(const TResultTree&) override {}
    void ShowProgress(int index, int) override
    {
        Starts.push_back(Clock.nsecsElapsed());
        if (index >= 0 && index + 1 >= Limit)
            RequestStop(*State);
    }
};

// A figure of /proc/self/status in KiB: VmHWM (the peak) or VmRSS (now).
long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    return 0;
}

void BenchParse()
{
    QFile file(QStringLiteral(LADYEVID_ENGINE_CAPTURES "/middlegame-T3000.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("parse: capture not found\n");
        return;
    }
    QStringList raw;
    TBoard board = InitialBoard();
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        if (line.startsWith(QLatin1String("# position startpos moves ")))
            for (const QString& m : line.mid(25).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                ApplyMove(m, board);
        else if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty())
            raw << line;
    }
    const TLinesArray lines = GroupEngineLines(raw);
    const int rounds = 200;
    std::vector<double> ms;
    std::size_t records = 0;
    for (int r = 0; r < rounds; ++r) {
        TMoveArena arena;
        TMove* move = arena.New();
        move->MoveNo = 24;
        move->San = QStringLiteral("Nc6");
        const TMoves moves{move};
        QElapsedTimer t;
        t.start();
        if (const TStatus parsed = ParseEngineOutput(lines, *move, TParseInput{board, nullptr, arena, {},
                                                                                 LegalCoordsForSan(move->San, board, move->Side, QString())});
            !parsed) {
            std::printf("parse: %s\n", parsed.Error().toUtf8().constData());
            return;
        }
        AssessMove(*move, 0, kAssessPlayedMove, moves);
        for (std::size_t j = 0; j < move->Candidates.back().size(); ++j)
            AssessMove(*move, 0, int(j), moves);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        records = arena.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("parse+assess of one half-move (middlegame, T=3000, %lld lines, %zu records): median %.3f ms, "
                "p90 %.3f ms\n",
                static_cast<long long>(lines.size()), records, ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
}

// The milliseconds from each "bestmove" the engine wrote to the next command
// sent to it, read from a transcript ("    1234 < bestmove e2e4").
std::vector<long> GapsAfterBestMove(const QString& transcript)
{
    QFile file(transcript);
    std::vector<long> gaps;
    if (!file.open(QIODevice::ReadOnly))
        return gaps;
    long answered = -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const long at = fields[0].toLong();
        if (fields[1] == "<" && fields[2] == "bestmove")
            answered = at;
        else if (fields[1] == ">" && answered >= 0) {
            gaps.push_back(at - answered);
            answered = -1;
        }
    }
    std::sort(gaps.begin(), gaps.end());
    return gaps;
}

void BenchEngine(int movetime, int halfMoves, const QString& game)
{
    TGameState state;
    TTimingView view;
    view.State = &state;
    view.Limit = halfMoves;
    state.Settings.SearchMs = movetime;
    if (const TStatus opened = OpenGame(state, view, game); !opened) {
        std::printf("engine: %s\n", opened.Error().toUtf8().constData());
        return;
    }
    TEngineConfig config;
    config.Program = FindEngine(QString(), QString());
    const QTemporaryDir dir;
    const QString transcript = dir.filePath(QStringLiteral("engine.log"));
    if (auto opened = TEngineTranscript::Open(transcript))
        config.Transcript = opened.Value();
    TEngineLink link(config);
    // Start-up is not part of a half-move.
    if (const TResult<TLinesArray> started = link.EngineCommand(QStringLiteral("uci"), TAwait::UciOk); !started) {
        std::printf("engine: %s\n", started.Error().toUtf8().constData());
        return;
    }
    const long before = StatusKb("VmRSS:");
    view.Clock.start();
    if (const TStatus run = RunAnalysis(state, view, link); !run)
        std::fprintf(stderr, "%s\n", run.Error().toUtf8().constData());
    const long peak = StatusKb("VmHWM:");
    std::vector<double> ratios;
    for (std::size_t i = 0; i + 1 < view.Starts.size(); ++i)
        ratios.push_back(double(view.Starts[i + 1] - view.Starts[i]) / 1e6 / movetime);
    if (ratios.empty()) {
        std::printf("engine: no half-move analysed\n");
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    double sum = 0;
    for (double r : ratios)
        sum += r;
    std::printf("wall time per half-move / T (T=%d ms, %zu half-moves): mean %.4f, median %.4f, max %.4f\n",
                movetime, ratios.size(), sum / double(ratios.size()), ratios[ratios.size() / 2], ratios.back());
    const std::size_t analysed = state.Result.Tree.Root().Children.empty() ? 0 : state.Result.Tree.Root().Children[0]->Children.size();
    if (const std::vector<long> gaps = GapsAfterBestMove(transcript); !gaps.empty())
        std::printf("from bestmove to the next command (%zu searches): median %ld ms, p90 %ld ms, max %ld ms\n",
                    gaps.size(), gaps[gaps.size() / 2], gaps[gaps.size() * 9 / 10], gaps.back());
    std::printf("memory: %zu half-moves analysed, %zu records, peak resident %.1f MiB, "
                "%.1f KiB per half-move above the %.1f MiB at the start\n",
                analysed, state.Result.Records.size(), peak / 1024.0,
                analysed ? double(peak - before) / double(analysed) : 0.0, before / 1024.0);
}

// Each engine's searches in a transcript of several ("    1234 #3 > go …"):
// when it began its first, ended its last, and how long it searched.
struct TEngineTimes {
    long FirstGo = -1, LastBestMove = 0, Searching = 0;
    long Asked = 0;  // the sum of its searches' movetime
    long Between = 0;  // from each "bestmove" to its next "go"
    int Searches = 0;
};

std::map<int, TEngineTimes> EngineTimesOf(const QString& transcript)
{
    QFile file(transcript);
    std::map<int, TEngineTimes> engines;
    std::map<int, long> searchingSince;
    if (!file.open(QIODevice::ReadOnly))
        return engines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 4 || !fields[1].startsWith('#'))
            continue;
        const long at = fields[0].toLong();
        const int engine = fields[1].mid(1).toInt();
        TEngineTimes& times = engines[engine];
        if (fields[2] == ">" && fields[3] == "go") {
            if (times.Searches > 0)
                times.Between += at - times.LastBestMove;
            searchingSince[engine] = at;
            if (fields.size() >= 6 && fields[4] == "movetime")
                times.Asked += fields[5].toLong();
            if (times.FirstGo < 0)
                times.FirstGo = at;
        } else if (fields[2] == "<" && fields[3] == "bestmove" && searchingSince.count(engine) != 0) {
            times.Searching += at - searchingSince[engine];
            times.LastBestMove = at;
            ++times.Searches;
            searchingSince.erase(engine);
        }
    }
    return engines;
}

// The wall time in ms of one review of the game by the command-line program
// with K engines, writing the engines' transcript to `transcript` when given;
// negative when the review failed.
double ReviewWall(int movetime, const QString& game, int engines, const QString& transcript)
{
    const QTemporaryDir dir;
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());  // the user's review database is not touched
    cli.setProcessEnvironment(environment);
    cli.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--movetime"), QString::number(movetime), QStringLiteral("--jobs"), QString::number(engines)};
    if (!transcript.isEmpty())
        arguments << QStringLiteral("--engine-log") << transcript;
    QElapsedTimer wall;
    wall.start();
    cli.start(QStringLiteral(LADYEVID_CLI), arguments << game);
    if (!cli.waitForFinished(-1) || cli.exitCode() != 0) {
        std::printf("jobs K=%d: the review failed: %s\n", engines, cli.readAllStandardError().constData());
        return -1;
    }
    return double(wall.nsecsElapsed()) / 1e6;
}

// Two reviews of the game by the command-line program with K engines: one
// that writes the transcript, for each engine's share of its wall time spent
// idle, then the wall time of the whole command as a user waits for it. On a
// virtual machine the first run after a pause, or with more engines than the
// one before, waits longer for the engines to start (the memory they fill is
// handed back by the host first): the first run takes that.
void BenchEngines(int movetime, const QString& game, int engines, int halfMoves)
{
    const QTemporaryDir dir;
    const QString transcript = dir.filePath(QStringLiteral("engines.log"));
    const double ms = ReviewWall(movetime, game, engines, transcript);
    const double plain = ReviewWall(movetime, game, engines, QString());
    if (plain < 0 || ms < 0)
        return;
    const std::map<int, TEngineTimes> times = EngineTimesOf(transcript);
    double idle = 0, start = 0, tail = 0, between = 0;
    long last = 0, asked = 0;
    for (const auto& entry : times) {
        last = std::max(last, entry.second.LastBestMove);
        asked += entry.second.Asked;
    }
    QString each;
    for (const auto& [number, t] : times) {
        const double share = 1.0 - double(t.Searching) / ms;
        idle += share / double(times.size());
        start += double(t.FirstGo) / double(times.size());
        tail += double(last - t.LastBestMove) / double(times.size());
        between += double(t.Between) / double(times.size());
        each += QStringLiteral(" #%1 %2%").arg(number).arg(100.0 * share, 0, 'f', 1);
    }
    // The review asks for n*T in all under a time limit, the start position
    // and the longer searches included (fewer than 7 half-moves ask more): the
    // wall over what was asked, per engine, is what idle engines cost.
    const double perEngine = double(asked) / engines;
    std::printf("K=%2d: wall %.0f ms, n*T/K %.0f ms, wall/(n*T/K) %.3f; the run before, with the transcript: wall %.0f ms, asked/K %.0f ms, "
                "wall/(asked/K) %.3f; idle %.1f%% of the wall per engine on average (to the first search %.0f ms, between "
                "searches %.0f ms, after its last search while others still search %.0f ms, the command's own after the last "
                "search and before the transcript %.0f ms)\n"
                "       idle:%s\n",
                engines, plain, double(halfMoves) * movetime / engines, plain / (double(halfMoves) * movetime / engines), ms,
                perEngine, ms / perEngine, 100.0 * idle, start, between, tail, ms - double(last), each.toUtf8().constData());
}

// The whole game reviewed by the command-line program with each K in turn.
void BenchJobs(int movetime, const QString& game, const QList<int>& engines)
{
    TGameState state;
    TTimingView view;
    if (const TStatus opened = OpenGame(state, view, game); !opened) {
        std::printf("jobs: %s\n", opened.Error().toUtf8().constData());
        return;
    }
    const int halfMoves = int(state.Document.Line.Coords.size());
    std::printf("jobs: %s, %d half-moves at T = %d ms, the whole command's wall time\n", game.toUtf8().constData(), halfMoves, movetime);
    for (int k : engines)
        BenchEngines(movetime, game, k, halfMoves);
}

void BenchIndex(const QString& path)
{
    double best[3] = {1e9, 1e9, 1e9};
    std::size_t games = 0;
    qint64 bytes = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("index: cannot open %s\n", path.toUtf8().constData());
            return;
        }
        const QString text = DecodeText(file.readAll());
        bytes = file.size();
        const double read = double(t.nsecsElapsed()) / 1e6;
        const TTextLines lines(text);
        const double split = double(t.nsecsElapsed()) / 1e6;
        games = IndexGames(lines).size();
        const double index = double(t.nsecsElapsed()) / 1e6;
        best[0] = std::min(best[0], read);
        best[1] = std::min(best[1], split - read);
        best[2] = std::min(best[2], index - split);
    }
    std::printf("index of %.1f MB, %zu games: read+decode %.0f ms, lines %.0f ms, index %.0f ms, total %.0f ms\n",
                double(bytes) / 1e6, games, best[0], best[1], best[2], best[0] + best[1] + best[2]);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int movetime = 1000, halfMoves = 100000;
    QString game = QStringLiteral(LADYEVID_SAMPLE_GAME);
    bool parseOnly = false, jobs = false;
    QList<int> engines;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--movetime") && i + 1 < args.size())
            movetime = args[++i].toInt();
        else if (args[i] == QLatin1String("--half-moves") && i + 1 < args.size())
            halfMoves = args[++i].toInt();
        else if (args[i] == QLatin1String("--game") && i + 1 < args.size())
            game = args[++i];
        else if (args[i] == QLatin1String("--parse-only"))
            parseOnly = true;
        else if (args[i] == QLatin1String("--jobs")) {
            jobs = true;
            if (i + 1 < args.size() && args[i + 1].at(0).isDigit())
                for (const QString& k : args[++i].split(QLatin1Char(',')))
                    engines << k.toInt();
        }
        else if (args[i] == QLatin1String("--index") && i + 1 < args.size()) {
            BenchIndex(args[i + 1]);
            return 0;
        }
    }
    if (jobs) {
        if (!args.contains(QStringLiteral("--game")))
            game = QStringLiteral(LADYEVID_JOBS_GAME);
        if (engines.isEmpty())
            for (int k : {1, 2, 4, 8, QThread::idealThreadCount()})
                if (k <= QThread::idealThreadCount() && !engines.contains(k))
                    engines << k;
        BenchJobs(movetime, game, engines);
        return 0;
    }
    BenchParse();
    if (!parseOnly)
        BenchEngine(movetime, halfMoves, game);
    return 0;
}
