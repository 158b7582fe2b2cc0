/*
 * Gathers the names one player goes by and counts games for each player. Names come from two
 * sources: the spellings SameNames matches among the stored names, and the pairs kept in the
 * aliases table. AllNamesOf runs both over the given names, and StoredPlayerGroups repeats that
 * for stored names not yet placed in a group. Nothing is kept between calls, and a failed query
 * comes back as a database error.
 */
#include "store/player_aliases.h"

#include "store/player_names.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

TStatus JoinNames(TReviewDb& db, const QString& name, const QString& player)
{
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery join(sql);
    // A row that clashes with this one on a unique key of the table is overwritten instead of
    // failing the insert.
    join.prepare(QStringLiteral("INSERT OR REPLACE INTO aliases (name, player) VALUES (?, ?)"));
    join.addBindValue(name);
    join.addBindValue(player);
    if (!join.exec())
        return ReviewDbError(sql.databaseName(), join.lastError().text());
    return Success();
}

TResult<QStringList> WithJoinedNames(const TReviewDb& db, const QStringList& names)
{
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery pairs(sql);
    // A database of an older version has no joins yet.
    if (!sql.tables().contains(QStringLiteral("aliases")))
        return names;
    if (!pairs.exec(QStringLiteral("SELECT name, player FROM aliases")))
        return ReviewDbError(sql.databaseName(), pairs.lastError().text());
    std::vector<std::pair<QString, QString>> joins;
    while (pairs.next())
        joins.push_back({pairs.value(0).toString(), pairs.value(1).toString()});
    QStringList all = names;
    // A pair with one side in the list adds the other, whichever side that is. Passes repeat until
    // one adds nothing, as a later pair can make an earlier one match: from {A} with pairs (B, C),
    // (A, B), the first pass adds B and the second C.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [a, b] : joins)
            if (all.contains(a) != all.contains(b)) {
                all << (all.contains(a) ? b : a);
                grew = true;
            }
    }
    return all;
}

TResult<std::vector<TStoredPlayer>> StoredPlayers(const TReviewDb& db)
{
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery players(sql);
    // UNION ALL keeps repeated names, which the count needs; UNION would leave one row per name.
    // Ordering by name as well settles ties.
    if (!players.exec(QStringLiteral("SELECT name, count(*) FROM (SELECT white AS name FROM games UNION ALL SELECT black FROM games) "
                                     "WHERE name <> '' GROUP BY name ORDER BY count(*) DESC, name")))
        return ReviewDbError(sql.databaseName(), players.lastError().text());
    std::vector<TStoredPlayer> list;
    while (players.next())
        list.push_back({players.value(0).toString(), players.value(1).toInt()});
    return list;
}

TResult<QStringList> AllNamesOf(const TReviewDb& db, const std::vector<TStoredPlayer>& stored, const QStringList& given)
{
    const TResult<QStringList> joined = WithJoinedNames(db, SameNames(stored, given));
    if (!joined)
        return joined.Failure();
    // Joins are matched letter for letter, so spellings are looked up before them, and again after
    // them for the names they brought in.
    return SameNames(stored, joined.Value());
}

TResult<QStringList> AllNamesOf(const TReviewDb& db, const QStringList& given)
{
    const TResult<std::vector<TStoredPlayer>> stored = StoredPlayers(db);
    if (!stored)
        return stored.Failure();
    return AllNamesOf(db, stored.Value(), given);
}

TResult<std::vector<TPlayerGroup>> StoredPlayerGroups(const TReviewDb& db)
{
    const TResult<std::vector<TStoredPlayer>> stored = StoredPlayers(db);
    if (!stored)
        return stored.Failure();
    std::vector<TPlayerGroup> groups;
    QStringList seen;
    for (const TStoredPlayer& player : stored.Value()) {
        // Already in an earlier group, so it must not start a second one.
        if (seen.contains(player.Name))
            continue;
        const TResult<QStringList> names = AllNamesOf(db, stored.Value(), {player.Name});
        if (!names)
            return names.Failure();
        TPlayerGroup group;
        group.Names = names.Value();
        for (const TStoredPlayer& other : stored.Value())
            if (group.Names.contains(other.Name))
                group.Games += other.Games;
        seen << group.Names;
        groups.push_back(group);
    }
    // Groups arrive by their most played single name, but sums can change the order: 5 comes
    // before 4 + 3 until this sort puts 7 first.
    std::stable_sort(groups.begin(), groups.end(), [](const TPlayerGroup& a, const TPlayerGroup& b) { return a.Games > b.Games; });
    return groups;
}
