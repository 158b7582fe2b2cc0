#pragma once
// One player, one name: the names of the games are compared as a person
// reads them, not byte for byte ("Carlsen, Magnus", "Carlsen,Magnus",
// "carlsen, magnus" and "Magnus Carlsen" are one player).
#include <QString>
#include <QStringList>
#include <vector>

// A player of the stored games with how many games they have.
struct TStoredPlayer {
    QString Name;
    int Games = 0;
};

// The form names are compared in: case folded, spaces collapsed, "Surname,
// Given" for "Surname, Given" and for "Given Surname" alike.
QString PlayerKey(const QString& name);

// The stored names that are one of `names` by PlayerKey, or by initials
// against given names where no stored name conflicts ("Petrosian, T." with
// "Petrosian, Tigran V.", not where a "Petrosian, Tamara" is stored too); the
// given names first; the given names alone where none is stored.
QStringList SameNames(const std::vector<TStoredPlayer>& stored, const QStringList& names);

// Up to five stored names that share the surname of `name`, most games first:
// what a name with no games may have meant.
QStringList NamesLike(const std::vector<TStoredPlayer>& stored, const QString& name);
