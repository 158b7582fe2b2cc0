#include "annotations/comment_composer.h"

#include "annotations/move_facts.h"
#include "annotations/motifs/board_attacks.h"
#include "annotations/motifs/motif_words.h"
#include "annotations/move_label.h"
#include "util/language.h"

namespace {

// The placeholders of each line's leading motif: [ANSWER_MOTIF_MOVE] and the
// like for the reply, BETTER_ for the best line, MOVE_ for the move's own.
void FillMotifWords(QString& text, const TMoveMotifs& motifs)
{
    const std::pair<const char*, const TLineMotifs*> lines[] = {
        {"ANSWER", &motifs.Answer}, {"BETTER", &motifs.Better}, {"MOVE", &motifs.Own}};
    for (const auto& entry : lines) {
        const char* prefix = entry.first;
        const TLineMotifs* line = entry.second;
        const TMotif* lead = LeadingMotif(line->Motifs);
        const TMove* record = lead != nullptr ? LineRecord(*line, lead->Ply) : nullptr;
        if (record == nullptr)
            continue;
        const auto fill = [&](const char* name, const QString& value) {
            text.replace(QStringLiteral("[%1_%2]").arg(QLatin1String(prefix), QLatin1String(name)), value);
        };
        fill("MOTIF_MOVE", ReaderLabel(*record));
        // What follows the motif's move, three half-moves at most, after a comma; nothing at the line's end.
        fill("MOTIF_FOLLOW", record->Next != nullptr ? QStringLiteral(", ") + MoveLine(record->Next, 3) : QString());
        fill("MOTIF_PIECE", PieceWord(lead->Piece, TWordCase::Nominative));
        fill("MOTIF_PIECE_ACC", PieceWord(lead->Piece, TWordCase::Accusative));
        fill("MOTIF_PIECE_INS", PieceWord(lead->Piece, TWordCase::Instrumental));
        fill("MOTIF_SQUARE", lead->Square >= 0 ? IndexName(lead->Square) : QString());
        fill("MOTIF_TARGETS", TargetWords(*lead));
    }
}

}  // namespace

bool RuleMatches(const QString& facts, const TConditions& conditions)
{
    for (const QString& token : conditions)
        if (!facts.contains(QLatin1Char(' ') + token + QLatin1Char(' ')))
            return false;
    return true;
}

QString ComposeComment(const TMove& move, const TBoard& board, const TMoves& moves, const TAnnotations& rules,
                       const TGamePast& past)
{
    return ComposeComment(move, BuildMoveFacts(move, board, moves, past), rules);
}

namespace {

// The side words of the language, in each grammatical form its rules use:
// the placeholder, the word after White's move, the word after Black's.
void ReplaceSideWords(QString& text, int side)
{
    static const char* const russian[][3] = {
        {"[Белые/Чёрные]", "Белые", "Чёрные"}, {"[Белых/Чёрных]", "Белых", "Чёрных"},
        {"[Белым/Чёрным]", "Белым", "Чёрным"}, {"[Чёрные/Белые]", "Чёрные", "Белые"},
        {"[Чёрных/Белых]", "Чёрных", "Белых"}, {"[Чёрным/Белым]", "Чёрным", "Белым"}};
    static const char* const english[][3] = {{"[White/Black]", "White", "Black"},
                                             {"[White's/Black's]", "White's", "Black's"},
                                             {"[Black/White]", "Black", "White"},
                                             {"[Black's/White's]", "Black's", "White's"}};
    const auto replaceSides = [&text, side](const auto& table) {
        for (const auto& words : table)
            text.replace(QString::fromUtf8(words[0]), QString::fromUtf8(words[side == 0 ? 1 : 2]));
    };
    if (CurrentLanguage() == TLanguage::Russian)
        replaceSides(russian);
    else
        replaceSides(english);
}

}  // namespace

QString ComposeComment(const TMove& move, const TMoveFacts& facts, const TAnnotations& rules)
{
    // A mate ends the game: only the rules written for a mate speak of it, not
    // those of material or plans that the line behind it was scored for.
    const bool mates = facts.Text.contains(QLatin1String(" checkmate "));
    QString text;
    for (const TAnnotation& rule : rules)
        if (RuleMatches(facts.Text, rule.Conditions) && (!mates || rule.Conditions.contains(QLatin1String("checkmate"))))
            text += rule.Text + QLatin1Char(' ');

    ReplaceSideWords(text, move.Side);

    auto replace = [&text](const char* placeholder, bool available, auto&& value) {
        if (available && text.contains(QLatin1String(placeholder)))
            text.replace(QLatin1String(placeholder), value());
    };
    const TMove* best = facts.Best;
    const TMove* k = facts.Known;
    const TMove* pl = facts.Plan;
    const TMove* mi = facts.Mistake;
    const TMove* mi2 = facts.Mistake2;
    // The move itself, so that a sentence after the better line cannot be read as of that line.
    replace("[MOVE]", true, [&] { return ReaderLabel(move); });
    replace("[BEST_MOVE]", best != nullptr, [&] { return ReaderLabel(*best); });
    replace("[BEST_LINE]", best != nullptr, [&] { return MoveLine(best, 3); });
    replace("[BEST_ANSWER_MOVE]", move.Next != nullptr, [&] { return ReaderLabel(*move.Next); });
    replace("[BEST_ANSWER_LINE]", move.Next != nullptr, [&] { return MoveLine(move.Next, 3); });
    replace("[PLAN_MOVE]", pl != nullptr, [&] { return ReaderLabel(*pl); });
    replace("[ANSWER_FOR_PLAN]", pl != nullptr && pl->Prev != nullptr, [&] { return ReaderLabel(*pl->Prev); });
    const bool knownAsLine = text.contains(QLatin1String("[KNOWN_ANSWER_FOR]")) ||
                             facts.Text.contains(QLatin1String("-preventedAnswer"));
    replace("[KNOWN_ANSWER]", k != nullptr, [&] { return knownAsLine ? MoveLine(k, 3) : ReaderLabel(*k); });
    replace("[KNOWN_ANSWER_FOR]", k != nullptr && k->Prev != nullptr, [&] { return ReaderLabel(*k->Prev); });
    replace("[MISTAKE_MOVE]", mi != nullptr, [&] { return ReaderLabel(*mi); });
    replace("[ANSWER_FOR_MISTAKE]", mi != nullptr && mi->Next != nullptr, [&] { return MoveLine(mi->Next, 3); });
    replace("[MISTAKE2_MOVE]", mi2 != nullptr, [&] { return ReaderLabel(*mi2); });
    replace("[ANSWER_FOR_MISTAKE2]", mi2 != nullptr && mi2->Next != nullptr, [&] { return MoveLine(mi2->Next, 3); });

    FillMotifWords(text, facts.Motifs);

    text.replace(QLatin1String("!."), QLatin1String("!"));
    text.replace(QLatin1String("?."), QLatin1String("?"));
    return text;
}
