#include "store/player_names.h"

#include "store/insights.h"

#include <QRegularExpression>

namespace {

// The surname of a key: before its comma.
QString Surname(const QString& key)
{
    return key.section(QLatin1Char(','), 0, 0);
}

}  // namespace

QString PlayerKey(const QString& name)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString key = name.toCaseFolded().replace(spaces, QStringLiteral(" ")).trimmed();
    if (key.contains(QLatin1Char(','))) {
        const QStringList parts = key.split(QLatin1Char(','));
        QStringList trimmed;
        for (const QString& part : parts)
            trimmed << part.trimmed();
        return trimmed.join(QLatin1Char(','));
    }
    // "Given Surname": the last word is the surname.
    const qsizetype last = key.lastIndexOf(QLatin1Char(' '));
    return last < 0 ? key : key.mid(last + 1) + QLatin1Char(',') + key.left(last);
}

QStringList SameNames(const std::vector<TStoredPlayer>& stored, const QStringList& names)
{
    QStringList keys, same = names;
    for (const QString& name : names)
        keys << PlayerKey(name);
    for (const TStoredPlayer& player : stored)
        if (keys.contains(PlayerKey(player.Name)) && !same.contains(player.Name))
            same << player.Name;
    return same;
}

QStringList NamesLike(const std::vector<TStoredPlayer>& stored, const QString& name)
{
    const QString surname = Surname(PlayerKey(name));
    QStringList like;
    for (const TStoredPlayer& player : stored)  // most games first, as stored players come
        if (like.size() < 5 && !surname.isEmpty() && Surname(PlayerKey(player.Name)) == surname)
            like << player.Name;
    return like;
}
