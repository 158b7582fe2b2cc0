#pragma once
// The searches of a half-move packed small: a review holds them to be saved,
// continued or rebuilt without the engine.
#include <QByteArray>
#include <QStringList>
#include <vector>

QByteArray PackSearches(const std::vector<QStringList>& searches);
// The searches back; empty when the bytes are damaged.
std::vector<QStringList> UnpackSearches(const QByteArray& packed);
