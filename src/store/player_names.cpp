#include "store/player_names.h"


#include <QRegularExpression>
#include <algorithm>

namespace {

// The surname of a key: before its comma.
QString Surname(const QString& key)
{
    return key.section(QLatin1Char(','), 0, 0);
}

// The words of a key's given names, points dropped: "tigran v." -> {"tigran", "v"}.
QStringList GivenWords(const QString& key)
{
    return key.section(QLatin1Char(','), 1).replace(QLatin1Char('.'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Two keys of one surname whose given names may be one person's: word by
// word the same, or an initial of the other, as far as the shorter goes.
bool Compatible(const QString& a, const QString& b)
{
    if (Surname(a) != Surname(b))
        return false;
    const QStringList x = GivenWords(a), y = GivenWords(b);
    if (x.isEmpty() || y.isEmpty())
        return false;
    for (qsizetype k = 0; k < x.size() && k < y.size(); ++k) {
        const bool initial = (x[k].size() == 1 && y[k].startsWith(x[k])) || (y[k].size() == 1 && x[k].startsWith(y[k]));
        if (x[k] != y[k] && !initial)
            return false;
    }
    return true;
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
    // Initials join a given name ("Petrosian, T." and "Petrosian, Tigran V.")
    // only when nothing else conflicts: every stored name they would join
    // must fit every other.
    QStringList fitting;
    for (const TStoredPlayer& player : stored) {
        const QString key = PlayerKey(player.Name);
        if (!same.contains(player.Name) && std::any_of(keys.begin(), keys.end(), [&key](const QString& k) { return Compatible(k, key); }))
            fitting << player.Name;
    }
    // Of their surnames: those, the names asked for, and every stored name the joined ones may also be.
    QStringList surnames, all;
    for (const QString& name : fitting)
        surnames << Surname(PlayerKey(name));
    for (const QString& name : same + fitting)
        if (surnames.contains(Surname(PlayerKey(name))))
            all << name;
    for (const TStoredPlayer& player : stored)
        for (const QString& name : fitting)
            if (!all.contains(player.Name) && Compatible(PlayerKey(name), PlayerKey(player.Name)))
                all << player.Name;
    for (const QString& a : all)
        for (const QString& b : all)
            if (!Compatible(PlayerKey(a), PlayerKey(b)) && PlayerKey(a) != PlayerKey(b))
                return same;
    return same + fitting;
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
