#pragma once
// The players of the review database: the names stored, and the names a
// user joined as one player, kept in the database.
#include "store/player_names.h"
#include "store/review_db.h"

#include <QStringList>
#include <vector>

// Keeps that `name` is another name of `player`.
TStatus JoinNames(TReviewDb& db, const QString& name, const QString& player);
// `names` with every name joined to one of them, directly or through others.
TResult<QStringList> WithJoinedNames(const TReviewDb& db, const QStringList& names);

// The players of the stored games with how many games each has, most first.
TResult<std::vector<TStoredPlayer>> StoredPlayers(const TReviewDb& db);

// Every name the player `given` goes by: the stored spellings of those names,
// the names joined to them, and the spellings of those (`stored`: the stored players).
TResult<QStringList> AllNamesOf(const TReviewDb& db, const std::vector<TStoredPlayer>& stored, const QStringList& given);
// The same, reading the stored players.
TResult<QStringList> AllNamesOf(const TReviewDb& db, const QStringList& given);

// A stored player once, under every name of theirs (their spellings and the
// names joined to them), with their games; most games first.
struct TPlayerGroup {
    QStringList Names;
    int Games = 0;
};
TResult<std::vector<TPlayerGroup>> StoredPlayerGroups(const TReviewDb& db);
