// Feeds arbitrary saved reviews through the reader, the rebuild of the
// review from their kept searches, and every output made from it: the text
// report, the whole tree, the JSON, the annotated PGN and the page. Bytes
// that do not start as a saved review are taken as its JSON text and wrapped
// as the program writes it, so the fuzzer reaches the JSON and the engine
// lines inside.
#include "analysis/analysis_run.h"
#include "engine/engine_link.h"
#include "formats/html_report.h"
#include "formats/json_report.h"
#include "formats/pgn_export.h"
#include "formats/saved_review.h"
#include "formats/text_report.h"
#include "review/header_lines.h"
#include "review/move_memo.h"
#include "review/result_tree.h"

#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

namespace {

class TNullView : public TReviewView {
public:
    void ShowMessage(const QString&) override {}
    void SetPath(const QString&) override {}
    void SetMemo(const QStringList&) override {}
    void SetPlayersLine(const QString&) override {}
    void SetEventLine(const QString&) override {}
    void SetOpeningLine(const QString&) override {}
    void DrawBoard(const TBoard&) override {}
    void SetAnalyzeEnabled(bool) override {}
    void ShowTree(const TResultTree&) override {}
    void ShowProgress(int, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.startsWith("LADYEVID-REVIEW"))
        bytes = "LADYEVID-REVIEW 1\n" + qCompress(bytes);
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(bytes);
    file.close();
    TGameState state;
    TNullView view;
    if (!OpenSavedReview(state, view, file.fileName()))
        return 0;
    TEngineLink link(TEngineConfig{});
    static_cast<void>(RunAnalysis(state, view, link, TRunMode::Rebuild));
    const QStringList header = HeaderLines(state.Document);
    const std::vector<TMoveMemo> analysed = AnalysedMemos(state);
    static_cast<void>(TextReport(state, header, analysed, true));
    static_cast<void>(TreeLines(state.Result.Tree));
    static_cast<void>(JsonReport(state, header[0], header[1], analysed, QStringLiteral("completed")));
    static_cast<void>(AnnotatedPgn(state));
    static_cast<void>(HtmlReport(state, header, analysed, QStringLiteral("completed")));
    return 0;
}
