#pragma once
// One game, one row: what makes two stored copies the same game, and what a
// merged copy keeps of each.
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The game as the database knows it: its start, its moves and its players'
// names compared as a person reads them (surname and first initial), with
// the date as far as it is known: "<hash>-1970.05.??", "<hash>-????.??.??".
// The rest of the tags (their order, PlyCount, a FEN of the standard start)
// does not make another game.
QString GameKeyOf(const QJsonObject& review);
// The key without its date.
QString DatelessKey(const QString& key);
// Two keys of the same moves and players are one game when their dates agree
// wherever both are known.
bool DatesAgree(const QString& a, const QString& b);
// The key with what either date knows.
QString JoinedKey(const QString& a, const QString& b);

// How much a game's text carries beyond its moves: clock commands first,
// then the length of its comments.
qsizetype TextRichness(const QStringList& text);

// `kept` with what only `other` has: a half-move's clock and time spent, and
// the tags `kept` lacks.
QJsonObject MergedReview(const QJsonObject& kept, const QJsonObject& other);
