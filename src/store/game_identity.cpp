/*
 * Builds a text key for a game and uses it to compare and join stored copies. The key is a SHA-256
 * hash of the start, the moves and the shortened player names, then a dash and the date. The date
 * stays outside the hash so that copies with differently complete dates can still be matched by
 * DatesAgree and combined by JoinedKey. Keys are cut at the first dash, which works because
 * neither the hex hash nor a normalised date contains one.
 */
#include "store/game_identity.h"

#include "store/player_names.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

// "petrosian,t" for «Petrosian, Tigran V.», «Petrosian,T» and «Tigran Petrosian».
QString IdentityName(const QString& name)
{
    const QString key = PlayerKey(name);
    const QString surname = key.section(QLatin1Char(','), 0, 0);
    const QString given = key.section(QLatin1Char(','), 1).trimmed();
    // Only the first letter after the comma is kept, so a full given name and an initial compare
    // equal. A surname alone gets no comma and therefore gives a different key.
    return given.isEmpty() ? surname : surname + QLatin1Char(',') + given.left(1);
}

// "1970.05.??" of any PGN date, "????.??.??" where it gives none.
QString NormalDate(const QString& date)
{
    // The year is required, the month and day are optional, and text after them is ignored.
    static const QRegularExpression parts(QStringLiteral("^(\\d{4}|\\?{4})(?:\\.(\\d{2}|\\?{2}))?(?:\\.(\\d{2}|\\?{2}))?"));
    const QRegularExpressionMatch match = parts.match(date.trimmed());
    if (!match.hasMatch())
        return QStringLiteral("????.??.??");
    const auto part = [&match](int k, int width) {
        const QString text = match.captured(k);
        return text.isEmpty() ? QString(width, QLatin1Char('?')) : text;
    };
    return part(1, 4) + QLatin1Char('.') + part(2, 2) + QLatin1Char('.') + part(3, 2);
}

QString DateOf(const QString& key) { return key.section(QLatin1Char('-'), 1); }

}  // namespace

QString GameKeyOf(const QJsonObject& review)
{
    // The order and separators of the hashed parts are part of the key: changing them gives the
    // same game a new key that no longer matches earlier ones.
    QStringList coords;
    for (const auto& half : review.value(QStringLiteral("line")).toArray())
        coords << half.toObject().value(QStringLiteral("coord")).toString();
    const QJsonObject tags = review.value(QStringLiteral("tags")).toObject();
    const QByteArray whole = review.value(QStringLiteral("startPosition")).toString().toUtf8() + ' ' +
                             review.value(QStringLiteral("startSide")).toString().toUtf8() + ' ' +
                             coords.join(QLatin1Char(' ')).toUtf8() + ' ' +
                             IdentityName(tags.value(QStringLiteral("White")).toString()).toUtf8() + ' ' +
                             IdentityName(tags.value(QStringLiteral("Black")).toString()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex()) + QLatin1Char('-') +
           NormalDate(tags.value(QStringLiteral("Date")).toString());
}

QString DatelessKey(const QString& key) { return key.section(QLatin1Char('-'), 0, 0); }

bool DatesAgree(const QString& a, const QString& b)
{
    const QString x = DateOf(a), y = DateOf(b);
    if (DatelessKey(a) != DatelessKey(b) || x.size() != y.size())
        return false;
    for (qsizetype k = 0; k < x.size(); ++k)
        if (x[k] != y[k] && x[k] != QLatin1Char('?') && y[k] != QLatin1Char('?'))
            return false;
    return true;
}

QString JoinedKey(const QString& a, const QString& b)
{
    QString date = DateOf(a);
    const QString other = DateOf(b);
    for (qsizetype k = 0; k < date.size() && k < other.size(); ++k)
        if (date[k] == QLatin1Char('?'))
            date[k] = other[k];
    return DatelessKey(a) + QLatin1Char('-') + date;
}

qsizetype TextRichness(const QStringList& text)
{
    const QString joined = text.join(QLatin1Char('\n'));
    qsizetype comments = 0;
    for (qsizetype at = joined.indexOf(QLatin1Char('{')); at >= 0; at = joined.indexOf(QLatin1Char('{'), at + 1)) {
        const qsizetype end = joined.indexOf(QLatin1Char('}'), at);
        comments += (end < 0 ? joined.size() : end) - at;
    }
    // A clock outweighs any length of words.
    return (joined.count(QLatin1String("[%clk")) << 32) + comments;
}

QJsonObject MergedReview(const QJsonObject& kept, const QJsonObject& other)
{
    QJsonObject merged = kept;
    QJsonArray moves = merged.value(QStringLiteral("moves")).toArray();
    const QJsonArray theirs = other.value(QStringLiteral("moves")).toArray();
    for (qsizetype ply = 0; ply < moves.size() && ply < theirs.size(); ++ply) {
        QJsonObject m = moves[ply].toObject();
        const QJsonObject t = theirs[ply].toObject();
        for (const char* key : {"clock", "timeSpent"})
            if (!m.contains(QLatin1String(key)) && t.contains(QLatin1String(key)))
                m.insert(QLatin1String(key), t.value(QLatin1String(key)));
        // The object is a copy, so the additions reach the array only through this assignment.
        moves[ply] = m;
    }
    merged.insert(QStringLiteral("moves"), moves);
    QJsonObject tags = merged.value(QStringLiteral("tags")).toObject();
    const QJsonObject theirTags = other.value(QStringLiteral("tags")).toObject();
    for (auto it = theirTags.begin(); it != theirTags.end(); ++it) {
        const QString mine = tags.value(it.key()).toString();
        // A tag gives way only when it is missing, empty or has a question mark, and only to a
        // value that is complete.
        if (!tags.contains(it.key()) || mine.isEmpty() || mine.contains(QLatin1Char('?')))
            if (!it.value().toString().isEmpty() && !it.value().toString().contains(QLatin1Char('?')))
                tags.insert(it.key(), it.value());
    }
    merged.insert(QStringLiteral("tags"), tags);
    return merged;
}
