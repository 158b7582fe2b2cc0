/*
 * Downloads a player's games from Lichess or Chess.com and appends to a PGN file those it does not
 * hold yet. FetchGames first reads the ids and the newest start time out of that file, then runs
 * the fetcher of the account's site. Both fetchers pass response bodies through Stream to a
 * TAppender, which splits the text into games, filters them and writes each one at once. The set
 * of known ids and the result are shared with the appender by reference, so a game met twice in
 * one run is written once. Lichess needs one request; Chess.com needs a list of months and then
 * one request for each month still wanted.
 */
#include "fetch/game_fetch.h"

#include "fetch/http_get.h"
#include "pgn/time_control.h"
#include "util/text_decode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

namespace {

// The value of the first PGN header with this name, or empty when there is none. The name goes
// into the pattern unescaped, so it must hold no regular expression characters.
QString Tag(const QString& game, const char* name)
{
    const QRegularExpression tag(QStringLiteral("\\[%1 \"([^\"]*)\"\\]").arg(QLatin1String(name)));
    return tag.match(game).captured(1);
}

// What tells a game apart from every other of the site: its address, else its text.
QString GameId(const QString& game)
{
    // Link goes first, and a Site that is only a site's name fails the http test, so it cannot
    // become the id of every game played there.
    for (const char* name : {"Link", "Site"})
        if (QString value = Tag(game, name); value.startsWith(QLatin1String("http")))
            return value;
    // Runs of blanks and line breaks become one blank, so the same game laid out differently keeps
    // its id.
    return game.simplified();
}

// The games of a PGN text: each from its [Event tag to the next.
QStringList SplitGames(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("(^|\\n)\\[Event "));
    QStringList games;
    QList<qsizetype> starts;
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The match includes the line break before the tag, which belongs to the game before: a
        // match at 120 with a break gives a start of 121, while one at the very start of the text
        // stays at 0.
        starts << m.capturedStart() + (m.captured(1).isEmpty() ? 0 : 1);
    }
    // The last game runs to the end of the text; anything before the first [Event tag is dropped.
    for (qsizetype k = 0; k < starts.size(); ++k)
        games << text.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : text.size()) - starts[k]).trimmed();
    return games;
}

// A game that came whole: its moves end with a result.
bool Whole(const QString& game)
{
    // "34. Qh7# 1-0" ends with a result and passes; "34. Qh7#" does not. The blank line asked for
    // below separates the tags from the moves, so a game of tags alone fails too.
    static const QRegularExpression result(QStringLiteral("(1-0|0-1|1/2-1/2|\\*)\\s*$"));
    return game.contains(QLatin1String("\n\n")) && result.match(game).hasMatch();
}

// The milliseconds since the epoch of a lichess game's start, 0 when its tags do not give it.
qint64 GameTimeMs(const QString& game)
{
    const QDateTime at = QDateTime::fromString(Tag(game, "UTCDate") + QLatin1Char(' ') + Tag(game, "UTCTime"),
                                               QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    // The parsed value counts as local time, but the tags are in UTC: the same date and clock time
    // are taken again as UTC, or the machine's time zone would shift the result.
    return at.isValid() ? QDateTime(at.date(), at.time(), Qt::UTC).toMSecsSinceEpoch() : 0;
}

// The games a file already has, by their ids, and the newest one's time.
struct TKnownGames {
    QSet<QString> Ids;
    // Stays 0 when no game has readable UTC tags; the Lichess request then gets no start time from
    // the file.
    qint64 NewestMs = 0;
};

TResult<TKnownGames> ReadKnown(const QString& path)
{
    TKnownGames known;
    QFile file(path);
    // No file yet means a first fetch, not an error: nothing is known and everything is new.
    if (!file.exists())
        return known;
    if (!file.open(QIODevice::ReadOnly))
        return TError{QCoreApplication::translate("Fetch", "Не удалось прочитать «%1»: %2.").arg(path, file.errorString()), TErrorKind::File};
    for (const QString& game : SplitGames(QString::fromUtf8(file.readAll()))) {
        known.Ids.insert(GameId(game));
        known.NewestMs = std::max(known.NewestMs, GameTimeMs(game));
    }
    return known;
}

// Appends the games that are new and wanted, each whole, and counts them.
class TAppender {
public:
    // Keeps references only, so the options, the known games and the result must outlive the
    // appender.
    TAppender(const TFetchOptions& options, TKnownGames& known, TFetchResult& result)
        : options_(options), known_(known), result_(result) {}

    TStatus Open()
    {
        // A folder that cannot be made shows up as a failure to open the file just below.
        QDir().mkpath(QFileInfo(options_.File).absolutePath());
        file_.setFileName(options_.File);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
            return TError{QCoreApplication::translate("Fetch", "Не удалось записать «%1»: %2.").arg(options_.File, file_.errorString()),
                          TErrorKind::File};
        return Success();
    }
    // A Max of 0 sets no limit. Only games written in this run count, not those the file had
    // before.
    bool Full() const { return options_.Max > 0 && result_.NewGames.size() >= options_.Max; }

    // A game that is passed over is still a success; only a failed write is an error. The cheap
    // tests and the filters all come before the write, so the file never gets a game the options
    // exclude.
    TStatus Add(const QString& game)
    {
        if (Full() || !Whole(game) || known_.Ids.contains(GameId(game)))
            return Success();
        // Only the chess the review knows: standard and Chess960.
        if (const QString variant = Tag(game, "Variant");
            !variant.isEmpty() && variant != QLatin1String("Standard") && variant != QLatin1String("Chess960") &&
            variant != QLatin1String("From Position"))
            return Success();
        // Dates written yyyy.MM.dd sort as text in order of time: "2024.03.09" is less than
        // "2024.03.10" and is left out. A game without a Date tag compares as empty and is left
        // out as well.
        if (!options_.Since.isEmpty() && Tag(game, "Date") < options_.Since)
            return Success();
        if (!options_.Speeds.isEmpty() && !options_.Speeds.contains(SpeedClass(Tag(game, "TimeControl")), Qt::CaseInsensitive))
            return Success();
        // The blank line keeps this game's moves apart from the tags of the next one appended.
        const QByteArray bytes = game.toUtf8() + "\n\n";
        if (file_.write(bytes) != bytes.size() || !file_.flush())
            return TError{QCoreApplication::translate("Fetch", "Не удалось записать «%1»: %2.").arg(options_.File, file_.errorString()),
                          TErrorKind::File};
        // Recorded only after the write has succeeded, so the known ids and the count do not run
        // ahead of the file.
        known_.Ids.insert(GameId(game));
        result_.NewGames << game;
        if (options_.Progress)
            options_.Progress(int(result_.NewGames.size()));
        return Success();
    }

    // Hands on the games of a stream as each one ends; the last waits for the next one, or for the end.
    TStatus Feed(const QByteArray& chunk, bool end)
    {
        pending_ += QString::fromUtf8(chunk);
        QStringList games = SplitGames(pending_);
        if (!end && !games.isEmpty()) {
            pending_ = games.takeLast();
        } else {
            pending_.clear();
        }
        // The first failed write ends the loop, and the games after it are not tried.
        for (const QString& game : games)
            if (TStatus added = Add(game); !added)
                return added;
        return Success();
    }

private:
    const TFetchOptions& options_;
    TKnownGames& known_;
    TFetchResult& result_;
    QFile file_;
    QString pending_;
};

QString SiteError(const TSiteAccount& account, int status)
{
    if (status == 404)
        return QCoreApplication::translate("Fetch", "%1: на сайте нет такого игрока.").arg(AccountName(account));
    if (status == 410)
        return QCoreApplication::translate("Fetch", "%1: учётная запись закрыта.").arg(AccountName(account));
    if (status == 429)
        return QCoreApplication::translate("Fetch", "%1: сайт просит подождать (слишком много запросов); попробуйте позже.").arg(AccountName(account));
    return QCoreApplication::translate("Fetch", "%1: сайт ответил кодом %2.").arg(AccountName(account)).arg(status);
}

// A missing or closed account is put down to the user's input; other codes, such as 429 or 500,
// count as network trouble.
TError Refused(const TSiteAccount& account, int status)
{
    return TError{SiteError(account, status), status == 404 || status == 410 ? TErrorKind::Input : TErrorKind::Network};
}

// One request whose body goes to the appender as it comes.
TResult<THttpAnswer> Stream(const QUrl& url, const QByteArray& accept, TAppender& appender)
{
    // The callback returns nothing, so a failed write is remembered here: later chunks are
    // ignored, and the failure is returned once the request is over.
    TStatus fed = Success();
    TResult<THttpAnswer> answer = HttpGet(url, accept, [&](const QByteArray& chunk) {
        if (fed)
            fed = appender.Feed(chunk, false);
    });
    if (!answer)
        return answer;
    if (!fed)
        return fed.Failure();
    // The game still pending is whole only when the body ended as it should.
    if (TStatus last = appender.Feed({}, !answer.Value().Cut); !last)
        return last.Failure();
    return answer;
}

TResult<TFetchResult> FetchLichess(const TSiteAccount& account, const TFetchOptions& options, TKnownGames& known)
{
    TFetchResult result;
    TAppender appender(options, known, result);
    if (TStatus opened = appender.Open(); !opened)
        return opened.Failure();
    QUrl url(SiteBaseUrl(TSite::Lichess) + QStringLiteral("/api/games/user/") + account.User);
    QUrlQuery query;
    // Oldest first: a cut leaves the games before it, and the next run goes on from the newest.
    query.addQueryItem(QStringLiteral("sort"), QStringLiteral("dateAsc"));
    for (const char* flag : {"clocks", "evals", "opening"})
        query.addQueryItem(QLatin1String(flag), QStringLiteral("true"));
    // The newest game in the file is the starting point, so a repeated run asks only for what came
    // after. A later Since date moves the start forward, an earlier one changes nothing.
    qint64 since = known.NewestMs;
    if (!options.Since.isEmpty())
        since = std::max(since, QDateTime(QDate::fromString(options.Since, QStringLiteral("yyyy.MM.dd")), QTime(0, 0), Qt::UTC)
                                    .toMSecsSinceEpoch());
    if (since > 0)
        query.addQueryItem(QStringLiteral("since"), QString::number(since));
    // The search starts at the newest known game, which the site may send again and Add then
    // drops. With Max 10 the request says 11: one repeat still leaves ten new games, and without a
    // repeat Full stops at the tenth.
    if (options.Max > 0)
        query.addQueryItem(QStringLiteral("max"), QString::number(options.Max + 1));
    if (!options.Speeds.isEmpty())
        query.addQueryItem(QStringLiteral("perfType"), options.Speeds.join(QLatin1Char(',')));
    url.setQuery(query);
    const TResult<THttpAnswer> answer = Stream(url, QByteArrayLiteral("application/x-chess-pgn"), appender);
    if (!answer)
        return answer.Failure();
    if (answer.Value().Status != 200)
        return Refused(account, answer.Value().Status);
    // A cut is not a failure: the games written before it stay, and the reason goes into the
    // result for FetchReport.
    if (answer.Value().Cut)
        result.Cut = answer.Value().Error;
    return result;
}

// The months a chess.com file has fetched after they closed: they are not asked again.
QString MonthsFile(const QString& games) { return games + QStringLiteral(".months"); }

// Asks for the list of the player's monthly archives, then streams each month not yet closed
// through one appender, so Max holds across all the months together.
TResult<TFetchResult> FetchChessCom(const TSiteAccount& account, const TFetchOptions& options, TKnownGames& known)
{
    TFetchResult result;
    const QString base = SiteBaseUrl(TSite::ChessCom);
    const QString player = base + QStringLiteral("/pub/player/") + account.User.toLower();
    QByteArray listing;
    const TResult<THttpAnswer> listed = HttpGet(QUrl(player + QStringLiteral("/games/archives")), QByteArrayLiteral("application/json"),
                                                [&listing](const QByteArray& chunk) { listing += chunk; });
    if (!listed)
        return listed.Failure();
    if (listed.Value().Status != 200)
        return Refused(account, listed.Value().Status);
    // Without a months file the list stays empty and no month counts as closed.
    QStringList closed;
    if (QFile done(MonthsFile(options.File)); done.open(QIODevice::ReadOnly))
        closed = QString::fromUtf8(done.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    TAppender appender(options, known, result);
    if (TStatus opened = appender.Open(); !opened)
        return opened.Failure();
    // Taken once, before the downloads, so a month that ends during the run still counts as open.
    // The form matches the end of an archive address, which lets the two be compared as text.
    const QString thisMonth = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy/MM"));
    const QJsonArray archives = QJsonDocument::fromJson(listing).object().value(QStringLiteral("archives")).toArray();
    for (const auto& value : archives) {
        const QString archive = value.toString();
        // Only the player's own months on the same site are followed.
        if (!archive.startsWith(player + QStringLiteral("/games/"), Qt::CaseInsensitive) || appender.Full())
            continue;
        // An address ending in "/games/2024/03" gives "2024/03".
        const QString month = archive.right(7);
        // Since "2024.03.15" becomes "2024/03": February is skipped unasked, while March is
        // fetched and Add drops its games before the 15th.
        if (closed.contains(month) || (!options.Since.isEmpty() && month < options.Since.left(7).replace(QLatin1Char('.'), QLatin1Char('/'))))
            continue;
        const TResult<THttpAnswer> answer = Stream(QUrl(archive + QStringLiteral("/pgn")), QByteArrayLiteral("application/x-chess-pgn"), appender);
        if (!answer)
            return answer.Failure();
        if (answer.Value().Status != 200)
            return Refused(account, answer.Value().Status);
        // Leaving here keeps the month out of the months file, so the next run asks for it again
        // and the ids filter out what was already saved.
        if (answer.Value().Cut) {
            result.Cut = answer.Value().Error;
            break;
        }
        // A month over and fetched whole never changes: it is not asked for again
        // (unless a filter left some of its games out).
        const bool whole = options.Speeds.isEmpty() && options.Since.isEmpty() && !appender.Full();
        // The current month can still gain games and is never recorded. Reaching Max also leaves a
        // month open, even if its last game was the one that filled the limit.
        if (month < thisMonth && whole) {
            QFile done(MonthsFile(options.File));
            if (!done.open(QIODevice::WriteOnly | QIODevice::Append) || done.write((month + QLatin1Char('\n')).toUtf8()) < 0)
                return TError{QCoreApplication::translate("Fetch", "Не удалось записать «%1»: %2.").arg(done.fileName(), done.errorString()),
                              TErrorKind::File};
        }
    }
    return result;
}

}  // namespace

// The file is read before any request, so one that exists but cannot be opened stops the run
// without asking the site.
TResult<TFetchResult> FetchGames(const TSiteAccount& account, const TFetchOptions& options)
{
    TResult<TKnownGames> known = ReadKnown(options.File);
    if (!known)
        return known.Failure();
    return account.Site == TSite::Lichess ? FetchLichess(account, options, known.Value()) : FetchChessCom(account, options, known.Value());
}

// Gives one line with the count, which may be 0, and a second one only when the download was cut.
QStringList FetchReport(const TSiteAccount& account, const TFetchOptions& options, const TFetchResult& result)
{
    const QString who = AccountName(account);
    QStringList lines{QCoreApplication::translate("Fetch", "%1: новых партий %2, в файле «%3».").arg(who).arg(result.NewGames.size()).arg(options.File)};
    if (!result.Cut.isEmpty())
        lines << WithoutControlCharacters(QCoreApplication::translate("Fetch", "%1: загрузка прервалась (%2): целые партии сохранены, "
                                                                               "остальные придут при следующем запуске.")
                                              .arg(who, result.Cut));
    return lines;
}
