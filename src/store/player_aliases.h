#pragma once
// The names a user joined as one player, kept in the review database.
#include "store/review_db.h"

#include <QStringList>

// Keeps that `name` is another name of `player`.
TStatus JoinNames(TReviewDb& db, const QString& name, const QString& player);
// `names` with every name joined to one of them, directly or through others.
TResult<QStringList> WithJoinedNames(const TReviewDb& db, const QStringList& names);
