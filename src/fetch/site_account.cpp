/*
 * Turns the account text into a site and a user name, and derives from that pair the account's
 * label, its default PGN path and the site's base URL. The name is checked once, while parsing;
 * the other functions use it as it stands.
 */
#include "fetch/site_account.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

TResult<TSiteAccount> ParseSiteAccount(const QString& text)
{
    static const QRegularExpression user(QStringLiteral("^[A-Za-z0-9_-]{1,50}$"));
    // The name is everything after the first colon: lichess:a:b gives a:b, which the pattern
    // refuses. With no colon the name is empty and refused too.
    const QString site = text.section(QLatin1Char(':'), 0, 0).toLower(), name = text.section(QLatin1Char(':'), 1);
    TSiteAccount account;
    if (site == QLatin1String("lichess"))
        account.Site = TSite::Lichess;
    else if (site == QLatin1String("chesscom"))
        account.Site = TSite::ChessCom;
    else
        return TError{QCoreApplication::translate("Fetch", "--fetch принимает lichess:ИМЯ или chesscom:ИМЯ, а не «%1».").arg(text)};
    if (!user.match(name).hasMatch())
        return TError{QCoreApplication::translate("Fetch", "Имя игрока на сайте — буквы, цифры, «-» и «_», а не «%1».").arg(name)};
    account.User = name;
    return account;
}

QString AccountName(const TSiteAccount& account)
{
    return (account.Site == TSite::Lichess ? QStringLiteral("lichess:") : QStringLiteral("chesscom:")) + account.User;
}

QString DefaultGamesFile(const TSiteAccount& account)
{
    // Only the path is built, no folder is created. The lower-cased name lets lichess:Bob and
    // lichess:bob share one file.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ladyevid/games");
    return folder + QLatin1Char('/') + (account.Site == TSite::Lichess ? QStringLiteral("lichess-") : QStringLiteral("chesscom-")) +
           account.User.toLower() + QStringLiteral(".pgn");
}

QString SiteBaseUrl(TSite site)
{
    const char* variable = site == TSite::Lichess ? "LADYEVID_LICHESS_URL" : "LADYEVID_CHESSCOM_URL";
    const QString set = qEnvironmentVariable(variable);
    // An empty variable counts as unset. One trailing slash is dropped, so a path that begins with
    // a slash can follow.
    if (!set.isEmpty())
        return set.endsWith(QLatin1Char('/')) ? set.chopped(1) : set;
    return site == TSite::Lichess ? QStringLiteral("https://lichess.org") : QStringLiteral("https://api.chess.com");
}
