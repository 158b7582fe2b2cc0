/*
 * Copies TAppSettings to and from QSettings, one key per field. Load and save must use the same
 * organisation and application names and the same keys, or a value is written where it is never
 * read. RememberRecentFile is a full round trip through both.
 */
#include "app_settings.h"

#include <QSettings>

TAppSettings LoadAppSettings()
{
    const QSettings s(QStringLiteral("Ladyevid"), QStringLiteral("Ladyevid"));
    TAppSettings a;
    a.EnginePath = s.value(QStringLiteral("engine/path")).toString();
    a.Threads = s.value(QStringLiteral("engine/threads"), 0).toInt();
    a.HashMb = s.value(QStringLiteral("engine/hash"), 0).toInt();
    a.SearchMs = s.value(QStringLiteral("search/ms"), 0).toInt();
    // Node budgets are 64-bit; toInt would fail on one above 2147483647 and give 0.
    a.Nodes = s.value(QStringLiteral("search/nodes"), 0).toLongLong();
    a.Jobs = s.value(QStringLiteral("search/jobs"), 0).toInt();
    a.BroadSearch = s.value(QStringLiteral("search/broad"), false).toBool();
    a.LastFolder = s.value(QStringLiteral("files/lastFolder")).toString();
    a.Language = s.value(QStringLiteral("ui/language")).toString();
    a.DbPath = s.value(QStringLiteral("db/path")).toString();
    a.NoDb = s.value(QStringLiteral("db/none"), false).toBool();
    a.FetchAccounts = s.value(QStringLiteral("fetch/accounts")).toStringList();
    a.RecentFiles = s.value(QStringLiteral("files/recent")).toStringList();
    return a;
}

void SaveAppSettings(const TAppSettings& a)
{
    // Every field is written, so start from a loaded struct: a fresh one would reset the other
    // settings to their defaults. Pending changes are written out at the latest when `s` is
    // destroyed.
    QSettings s(QStringLiteral("Ladyevid"), QStringLiteral("Ladyevid"));
    s.setValue(QStringLiteral("engine/path"), a.EnginePath);
    s.setValue(QStringLiteral("engine/threads"), a.Threads);
    s.setValue(QStringLiteral("engine/hash"), a.HashMb);
    s.setValue(QStringLiteral("search/ms"), a.SearchMs);
    s.setValue(QStringLiteral("search/nodes"), a.Nodes);
    s.setValue(QStringLiteral("search/jobs"), a.Jobs);
    s.setValue(QStringLiteral("search/broad"), a.BroadSearch);
    s.setValue(QStringLiteral("files/lastFolder"), a.LastFolder);
    s.setValue(QStringLiteral("ui/language"), a.Language);
    s.setValue(QStringLiteral("db/path"), a.DbPath);
    s.setValue(QStringLiteral("db/none"), a.NoDb);
    s.setValue(QStringLiteral("fetch/accounts"), a.FetchAccounts);
    s.setValue(QStringLiteral("files/recent"), a.RecentFiles);
}

void RememberRecentFile(const QString& path)
{
    TAppSettings settings = LoadAppSettings();
    // Removing before prepending moves a known path instead of doubling it: a, b, c with b opened
    // becomes b, a, c. Paths are compared as exact text.
    settings.RecentFiles.removeAll(path);
    settings.RecentFiles.prepend(path);
    while (settings.RecentFiles.size() > 10)
        settings.RecentFiles.removeLast();
    SaveAppSettings(settings);
}
