#pragma once
#include <QString>
#include <functional>

// Where a routine below the front ends sends a sentence for the user.
using TMessageSink = std::function<void(const QString&)>;
