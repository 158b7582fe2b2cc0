/*
 * Runs a GET as a blocking call: each attempt sends the request and spins a local event loop until
 * the reply finishes, while the body of a 200 goes to the caller's callback piece by piece. A 429
 * leads to a pause and another attempt. Any other outcome, or a 429 on the last attempt, ends in
 * an answer or a Network error.
 */
#include "fetch/http_get.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kSilentTransferMs = 60000;
// Counts requests, the first included: a 429 on attempts 1 and 2 waits and asks again, on attempt
// 3 it is returned as the answer's Status.
constexpr int kTooManyRequestsTries = 3;

}  // namespace

int TooManyRequestsWaitMs()
{
    // Unset, non-numeric and negative values fall back to the minute; 0 is accepted and means no
    // pause.
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("LADYEVID_FETCH_WAIT_MS", &ok);
    return ok && set >= 0 ? set : 60000;
}

TResult<THttpAnswer> HttpGet(const QUrl& url, const QByteArray& accept, const std::function<void(const QByteArray&)>& onData)
{
    QNetworkAccessManager manager;
    for (int attempt = 1;; ++attempt) {
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", QByteArrayLiteral("Ladyevid/" LADYEVID_VERSION " (chess game review)"));
        request.setRawHeader("Accept", accept);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(kSilentTransferMs);
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        int status = 0;
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Only a good answer's body is the games; another's is the site's page of error.
            const QByteArray chunk = reply->readAll();
            if (status == 200 && !chunk.isEmpty())
                onData(chunk);
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Read again because readyRead may not have fired, as with an empty body; status would
        // then still be 0 and pass for no answer at all.
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200 && reply->bytesAvailable() > 0)
            onData(reply->readAll());
        const QNetworkReply::NetworkError error = reply->error();
        const QString why = reply->errorString();
        reply->deleteLater();
        // A 429 body never reaches onData, so asking again cannot hand over the same data twice.
        // The sleep blocks the calling thread.
        if (status == 429 && attempt < kTooManyRequestsTries) {
            QThread::msleep(static_cast<unsigned long>(TooManyRequestsWaitMs()));
            continue;
        }
        THttpAnswer answer;
        answer.Status = status;
        if (status == 0)
            return TError{QCoreApplication::translate("Fetch", "Сайт %1 недоступен: %2.").arg(url.host(), why), TErrorKind::Network};
        // A good answer that broke off: what came stays, and is said.
        if (status == 200 && error != QNetworkReply::NoError) {
            answer.Cut = true;
            answer.Error = why;
        }
        return answer;
    }
}
