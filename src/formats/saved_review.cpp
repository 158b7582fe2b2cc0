#include "formats/saved_review.h"

#include "review/open_game.h"
#include "review/kept_searches.h"
#include "util/file_write.h"
#include "util/inflate.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <cmath>

namespace {

// The trailing space is part of the comparison, and the format number is read from right after it.
const QByteArray kMagic = QByteArrayLiteral("LADYEVID-REVIEW ");

QJsonArray Strings(const QStringList& lines)
{
    return QJsonArray::fromStringList(lines);
}

// The strings of a JSON array, or nothing when it holds anything else.
std::optional<QStringList> StringsOf(const QJsonValue& value)
{
    // A missing key gives an undefined value and ends here too, while an empty array passes as an
    // empty list. Callers that need at least one string check for that themselves.
    if (!value.isArray())
        return std::nullopt;
    QStringList strings;
    for (const auto& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        strings << item.toString();
    }
    return strings;
}

// How the deep scheme is named in the files: its searches per half-move are
// the broad one, the deep one of the position after the played move, and
// before the first half-move's the deep one of the start position; and with
// the longer searches of a verdict near the edge of two marks, after those.
constexpr const char* kDeepSchemeName = "deep-next";
constexpr const char* kConfirmedSchemeName = "deep-confirm";

QString SchemeName(const TReviewSettings& settings)
{
    if (settings.Scheme == TSearchScheme::Broad)
        return QStringLiteral("broad");
    return QLatin1String(settings.Confirm ? kConfirmedSchemeName : kDeepSchemeName);
}

// What a saved review holds, read whole before anything of the state changes.
struct TSavedReview {
    QString Source;
    int GameNumber = 1;
    QStringList Game;
    int SearchMs = 1000;
    qint64 SearchNodes = 0;
    TSearchScheme Scheme = TSearchScheme::Broad;  // reviews saved before the deep scheme searched broadly
    bool FormerDeep = false;  // made by the former deep scheme (three moves searched deeper), which cannot be replayed
    bool Confirm = false;     // verdicts near an edge searched again (reviews saved before that were not)
    TEngineSettings Engine;
    QString Start;  // the start position the searches were made from; empty in files that predate it
    std::vector<TKeptSearches> Searches;
};

// The start position of a game as its searches are made from it.
QString SearchStart(const TGameState& state)
{
    // An empty StartFen stands for the standard position. Writing it out in full lets a saved
    // start be compared with that of any game opened later.
    return state.Document.StartFen.isEmpty() ? QString::fromLatin1(kStandardStartFen) : state.Document.StartFen;
}

TError Damaged(const QString& path, const QString& what)
{
    // Both texts go in through one arg call, so a "%2" inside the path is not taken for the second
    // placeholder.
    return TError{QCoreApplication::translate("SavedReview", "Файл анализа «%1» повреждён или обрезан (%2): открыть его нельзя.").arg(path, what)};
}

// A saved review's document, from its bytes (`name` in messages): its first
// line names the format, the rest is compressed JSON.
TResult<QJsonObject> ReviewDocumentOf(const QByteArray& bytes, const QString& name)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (!bytes.startsWith(kMagic) || lineEnd < 0)
        return TError{QCoreApplication::translate("SavedReview", "Файл «%1» не сохранённый анализ Ладьевида.").arg(name)};
    bool ok = false;
    const int format = bytes.mid(kMagic.size(), lineEnd - kMagic.size()).trimmed().toInt(&ok);
    if (!ok || format < 1)
        return Damaged(name, QCoreApplication::translate("SavedReview", "нет номера формата"));
    if (format > kReviewFormat)
        return TError{QCoreApplication::translate("SavedReview", "Файл анализа «%1» сохранён более новой версией программы (формат %2, "
                                     "эта версия читает формат %3 и старше).")
                          .arg(name)
                          .arg(format)
                          .arg(kReviewFormat)};
    const TResult<QByteArray> inflated = InflateCapped(bytes.mid(lineEnd + 1), kMaxReviewJsonBytes);
    if (!inflated)
        return Damaged(name, inflated.Error());
    const QByteArray& json = inflated.Value();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (json.isEmpty() || error.error != QJsonParseError::NoError || !document.isObject())
        return Damaged(name, QCoreApplication::translate("SavedReview", "содержимое не читается"));
    return document.object();
}

// The review file's bytes.
TResult<QByteArray> ReadReviewFile(const QString& path)
{
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return TError{QCoreApplication::translate("SavedReview", "«%1» не обычный файл: прочитать его нельзя.").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TError{QCoreApplication::translate("SavedReview", "Не удалось открыть файл «%1»: %2").arg(path, file.errorString())};
    // The compressed document is never larger than the inflated one may be:
    // a larger file is refused unread, not read whole into memory first.
    if (file.size() > kMaxReviewJsonBytes + kMagic.size() + 16)
        return Damaged(path, QCoreApplication::translate("SavedReview", "файл больше %1 МБ").arg(kMaxReviewJsonBytes >> 20));
    return file.readAll();
}

}  // namespace

std::optional<QString> SettingsOutOfRange(const QJsonObject& settings)
{
    // Checked as the command line checks them: a number out of range would
    // reach the engine as a search of days, or wrap round to another one.
    struct TRange {
        const char* Key;
        double Low, High, Default;
    };
    const TRange ranges[] = {{"moveTimeMs", 1, kMaxSearchMs, 1000},
                             {"nodes", 0, double(kMaxSearchNodes), 0},
                             {"threads", 0, kMaxEngineThreads, 0},
                             {"hashMb", 0, kMaxEngineHashMb, 0}};
    for (const TRange& r : ranges) {
        const QJsonValue value = settings.value(QLatin1String(r.Key));
        const double number = value.toDouble(r.Default);
        if (!value.isUndefined() && (!value.isDouble() || number < r.Low || number > r.High || number != std::floor(number)))
            return QCoreApplication::translate("SavedReview", "настройка %1 = %2 вне допустимого: от %3 до %4")
                .arg(QLatin1String(r.Key), value.isDouble() ? QString::number(number, 'g', 20) : value.toVariant().toString())
                .arg(qint64(r.Low))
                .arg(qint64(r.High));
    }
    return std::nullopt;
}

namespace {

// The run's settings; what is wrong with them, or nothing.
std::optional<QString> ReadSettings(const QJsonObject& settings, TSavedReview& review)
{
    if (std::optional<QString> wrong = SettingsOutOfRange(settings))
        return wrong;
    review.SearchMs = settings.value(QStringLiteral("moveTimeMs")).toInt(1000);
    review.SearchNodes = settings.value(QStringLiteral("nodes")).toInteger(0);
    const QString scheme = settings.value(QStringLiteral("search")).toString(QStringLiteral("broad"));
    if (scheme != QLatin1String("broad") && scheme != QLatin1String(kDeepSchemeName) && scheme != QLatin1String("deep") &&
        scheme != QLatin1String(kConfirmedSchemeName))
        return QCoreApplication::translate("SavedReview", "неизвестный способ поиска «%1»").arg(scheme);
    review.Scheme = scheme == QLatin1String("broad") ? TSearchScheme::Broad : TSearchScheme::Deep;
    review.FormerDeep = scheme == QLatin1String("deep");
    review.Confirm = scheme == QLatin1String(kConfirmedSchemeName);
    review.Engine.Threads = settings.value(QStringLiteral("threads")).toInt(review.Engine.Threads);
    review.Engine.HashMb = settings.value(QStringLiteral("hashMb")).toInt(review.Engine.HashMb);
    if (review.SearchMs < 1 || review.SearchNodes < 0)
        return QCoreApplication::translate("SavedReview", "неверные настройки");
    return std::nullopt;
}

TResult<TSavedReview> ReadReview(const QByteArray& bytes, const QString& path)
{
    const TResult<QJsonObject> document = ReviewDocumentOf(bytes, path);
    if (!document)
        return TError{document.Error()};
    const QJsonObject& root = document.Value();
    TSavedReview review;
    review.Source = root.value(QStringLiteral("source")).toString();
    review.GameNumber = root.value(QStringLiteral("gameNumber")).toInt(1);
    review.Start = root.value(QStringLiteral("start")).toString();
    const std::optional<QStringList> game = StringsOf(root.value(QStringLiteral("game")));
    if (!game || game->isEmpty())
        return Damaged(path, QCoreApplication::translate("SavedReview", "нет текста партии"));
    review.Game = *game;
    if (const std::optional<QString> wrong = ReadSettings(root.value(QStringLiteral("settings")).toObject(), review))
        return Damaged(path, *wrong);
    for (const auto& item : root.value(QStringLiteral("halfMoves")).toArray()) {
        const QJsonObject halfMove = item.toObject();
        const QString san = halfMove.value(QStringLiteral("san")).toString();
        std::vector<QStringList> searches;
        for (const auto& search : halfMove.value(QStringLiteral("searches")).toArray()) {
            const std::optional<QStringList> lines = StringsOf(search);
            if (!lines)
                return Damaged(path, QCoreApplication::translate("SavedReview", "ход %1").arg(review.Searches.size() + 1));
            searches.push_back(*lines);
        }
        if (san.isEmpty() || searches.empty())
            return Damaged(path, QCoreApplication::translate("SavedReview", "ход %1").arg(review.Searches.size() + 1));
        review.Searches.push_back({san, PackSearches(searches)});
    }
    return review;
}

}  // namespace

QByteArray SavedReviewBytes(const TGameState& state, int compression)
{
    QJsonArray halfMoves;
    for (const TKeptSearches& kept : state.Result.Searches) {
        QJsonArray searches;
        for (const QStringList& lines : UnpackSearches(kept.Packed))
            searches.append(Strings(lines));
        halfMoves.append(QJsonObject{{QStringLiteral("san"), kept.San}, {QStringLiteral("searches"), searches}});
    }
    const QJsonObject settings{{QStringLiteral("moveTimeMs"), state.Settings.SearchMs},
                               {QStringLiteral("nodes"), state.Settings.SearchNodes},
                               {QStringLiteral("search"), SchemeName(state.Settings)},
                               {QStringLiteral("threads"), state.Settings.Engine.Threads},
                               {QStringLiteral("hashMb"), state.Settings.Engine.HashMb}};
    const QJsonObject root{{QStringLiteral("program"), QStringLiteral("Ладьевид " LADYEVID_VERSION)},
                           {QStringLiteral("source"), state.Document.GameFromText ? state.Document.Source : state.Document.Path},
                           {QStringLiteral("gameNumber"), state.Document.GameNumber},
                           {QStringLiteral("game"), Strings(state.Document.GameText)},
                           {QStringLiteral("start"), SearchStart(state)},
                           {QStringLiteral("settings"), settings},
                           {QStringLiteral("complete"), ReviewComplete(state)},
                           {QStringLiteral("halfMoves"), halfMoves}};
    return kMagic + QByteArray::number(kReviewFormat) + '\n' +
           qCompress(QJsonDocument(root).toJson(QJsonDocument::Compact), compression);
}

TStatus SaveReview(const TGameState& state, const QString& path)
{
    // Completeness is passed along because an unfinished review must not replace a fuller file.
    return WriteOutput(path, SavedReviewBytes(state), ReviewComplete(state));
}

bool IsSavedReview(const QString& path)
{
    QFile file(path);
    // The file type is tested first, so a directory or a pipe is never opened. A file shorter than
    // the magic yields fewer bytes and compares unequal.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(kMagic.size()) == kMagic;
}

TStatus OpenSavedReview(TGameState& state, TReviewView& view, const QString& path)
{
    const TResult<QByteArray> bytes = ReadReviewFile(path);
    if (!bytes) {
        view.ShowMessage(bytes.Error());
        return bytes.Failure();
    }
    return OpenSavedReview(state, view, bytes.Value(), path);
}

TStatus OpenSavedReview(TGameState& state, TReviewView& view, const QByteArray& bytes, const QString& path)
{
    if (state.Run.Running)
        return TError{QCoreApplication::translate("SavedReview", "Идёт анализ.")};
    TResult<TSavedReview> read = ReadReview(bytes, path);
    if (!read) {
        view.ShowMessage(read.Error());
        return TError{read.Error()};
    }
    TSavedReview& review = read.Value();
    if (TStatus opened = OpenGameText(state, view, path, review.Game, review.GameNumber); !opened)
        return opened;
    state.Settings.SearchMs = review.SearchMs;
    state.Settings.SearchNodes = review.SearchNodes;
    state.Settings.Scheme = review.Scheme;
    state.Settings.Confirm = review.Confirm;
    state.Document.Source = review.Source;
    state.Settings.Engine.Threads = review.Engine.Threads;
    state.Settings.Engine.HashMb = review.Engine.HashMb;
    state.Result.Searches = std::move(review.Searches);
    // Searches made from another position than the game's (an edited FEN)
    // would be read as this game's: they are dropped.
    if (!review.Start.isEmpty() && review.Start.simplified() != SearchStart(state).simplified()) {
        state.Result.Searches.clear();
        view.ShowMessage(QCoreApplication::translate("SavedReview", "Анализ в файле «%1» сделан из другой начальной позиции, чем записана в партии "
                                        "(%2): сохранённые поиски к ней не относятся.")
                             .arg(path, review.Start));
    }
    if (review.FormerDeep && !state.Result.Searches.empty()) {
        state.Result.Searches.clear();
        view.ShowMessage(QCoreApplication::translate("SavedReview", "Анализ в файле «%1» сделан прежним глубоким поиском (трёх ходов): его поиски "
                                        "нынешняя версия не воспроизводит, ходы нужно проанализировать заново "
                                        "(--continue или «Анализ» в окне).")
                             .arg(path));
    }
    return Success();
}
