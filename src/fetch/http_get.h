#pragma once
// One HTTP GET as the sites' rules ask: the program named in the User-Agent,
// nothing else sent, redirects followed only to as safe a scheme, a transfer
// silent for a minute given up, and a 429 ("too many requests") answered by
// waiting a full minute before asking again.
#include "util/result.h"

#include <QByteArray>
#include <QUrl>
#include <functional>

struct THttpAnswer {
    int Status = 0;      // the HTTP status of the last answer
    bool Cut = false;    // the body stopped before its end (the connection broke)
    QString Error;       // why, when it was cut
};

// Hands the body to `onData` as it arrives. Fails (a Network error) only
// when no answer came at all: no network, a name that does not resolve, a
// refused connection.
TResult<THttpAnswer> HttpGet(const QUrl& url, const QByteArray& accept, const std::function<void(const QByteArray&)>& onData);

// How long a 429 makes the program wait: a minute, or LADYEVID_FETCH_WAIT_MS (a test setting).
int TooManyRequestsWaitMs();
