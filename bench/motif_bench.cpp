// Reads positions with a line each ("FEN<tab>moves[<tab>last taken]", the moves
// in coordinates or in the game file's algebraic notation, blank-separated;
// "last taken" the half-move that led to the position and the piece it took,
// as "f4b8 n", for a position whose past matters), prints the
// motifs the reader finds in each as one JSON object a line, and on the error
// stream how long the reading took a half-move.
#include "annotations/motifs/board_attacks.h"
#include "annotations/motifs/motif_reader.h"
#include "chess/apply_move.h"
#include "chess/fen.h"
#include "chess/legal_moves.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <chrono>
#include <cstdio>

namespace {

// The moves as coordinates, read from either notation, as far as they are legal.
QStringList Coordinates(const TFenPosition& start, const QStringList& words)
{
    QStringList coords;
    TBoard board = start.Board;
    int side = start.SideToMove;
    QString last;
    for (const QString& word : words) {
        if (word.contains(QLatin1Char('.')) || word == QLatin1String("*"))
            continue;
        QString coord = word;
        if (!IsLegalMove(board, coord, side, last)) {
            const QStringList fits = LegalCoordsForSan(word, board, side, last);
            if (fits.size() != 1)
                break;
            coord = fits.front();
        }
        ApplyMove(coord, board);
        coords << coord;
        last = coord;
        side ^= 1;
    }
    return coords;
}

QJsonObject MotifJson(const TMotif& m)
{
    QJsonArray targets;
    for (int t : m.Targets)
        targets.append(IndexName(t));
    QJsonObject o{{"kind", MotifKindName(m.Kind)}, {"ply", m.Ply}, {"move", m.Move},
                  {"piece", QString(QLatin1Char(m.Piece == '\0' ? '-' : m.Piece))},
                  {"square", m.Square >= 0 ? IndexName(m.Square) : QString()}, {"targets", targets},
                  {"targetPieces", m.TargetPieces}};
    if (!m.Pattern.isEmpty())
        o.insert("pattern", m.Pattern);
    if (m.Count != 0)
        o.insert("count", m.Count);
    return o;
}

}  // namespace

int main()
{
    QTextStream in(stdin), out(stdout);
    double seconds = 0;
    long halfMoves = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        const QStringList fields = text.split(QLatin1Char('\t'));
        if (fields.size() < 2)
            continue;
        const TResult<TFenPosition> fen = ParseFen(fields[0]);
        QJsonObject row{{"fen", fields[0]}};
        if (!fen.Ok()) {
            row.insert("error", QStringLiteral("bad FEN"));
        } else {
            TMotifLine line;
            line.Start = fen.Value().Board;
            line.Side = fen.Value().SideToMove;
            line.Moves = Coordinates(fen.Value(), fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts));
            if (const QStringList last = fields.value(2).split(QLatin1Char(' ')); last.size() == 2) {
                line.LastCoord = last[0];
                line.LastTaken = last[1].isEmpty() ? '\0' : last[1][0].toLatin1();
            }
            const auto begin = std::chrono::steady_clock::now();
            const std::vector<TMotif> motifs = ReadMotifs(line);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            halfMoves += line.Moves.size();
            QJsonArray list;
            for (const TMotif& m : motifs)
                list.append(MotifJson(m));
            row.insert("moves", QJsonArray::fromStringList(line.Moves));
            row.insert("motifs", list);
        }
        out << QJsonDocument(row).toJson(QJsonDocument::Compact) << '\n';
    }
    out.flush();
    std::fprintf(stderr, "motif reader: %ld half-moves of lines, %.3f ms a half-move\n", halfMoves,
                 halfMoves > 0 ? seconds * 1000.0 / double(halfMoves) : 0.0);
    return 0;
}
