#pragma once
// The searches of a half-move packed small: a review holds them to be saved,
// continued or rebuilt without the engine.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The searches one analysed half-move was built from: the kept lines of each
// search in the order made, compressed (tens of KiB for a 3-second search).
struct TKeptSearches {
    QString San;        // the half-move as the game text writes it
    QByteArray Packed;  // see PackSearches
};

QByteArray PackSearches(const std::vector<QStringList>& searches);
// The searches back; empty when the bytes are damaged.
std::vector<QStringList> UnpackSearches(const QByteArray& packed);
