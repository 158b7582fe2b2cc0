#pragma once
// Inflating data compressed by qCompress (a four-byte size, then a zlib
// stream) from a file nobody vouches for: in a stream, refusing past a cap,
// whatever size the data claims.
#include "util/result.h"

#include <QByteArray>

// The data inflated, or why not: damaged, cut short, or larger than `cap` bytes.
TResult<QByteArray> InflateCapped(const QByteArray& compressed, qsizetype cap);
