#pragma once
// A review that comes from a file (an import's line) is checked before it
// is stored, as a saved review is checked when it is opened: the moves fit
// the game, the numbers are in range, the budget is one the command line
// would accept. The store and its figures then hold only what a review can say.
#include <QJsonObject>
#include <QString>
#include <optional>

// Why the review document (as --json writes it) cannot be stored, or nothing.
std::optional<QString> ReviewProblem(const QJsonObject& review);
