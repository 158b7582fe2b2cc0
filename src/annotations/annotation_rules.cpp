/*
 * Finds the commentary rules file and turns it into condition tokens with their texts.
 * AnnotationSearchPaths lists the places to look, LoadAnnotations reads the first file that
 * exists, ParseAnnotations cuts its lines into groups of three, and SplitConditions breaks each
 * condition line into tokens.
 */
#include "annotations/annotation_rules.h"

#include "util/language.h"
#include "util/text_decode.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace {

bool IsSeparator(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

}  // namespace

TConditions SplitConditions(const QString& line)
{
    TConditions tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && IsSeparator(line[i]))
            ++i;
        if (i >= n)
            break;
        QString token;
        // A quote counts only at the start of a token: ab"c d" gives the two tokens ab"c and d".
        // An unclosed quote runs to the end of the line, and "" alone gives an empty token.
        if (line[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        token += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                token += line[i++];
            }
        } else {
            while (i < n && !IsSeparator(line[i]))
                token += line[i++];
        }
        tokens << token;
    }
    return tokens;
}

TAnnotations ParseAnnotations(const QStringList& lines)
{
    TAnnotations rules;
    // Seven lines make three rules, starting at 0, 3 and 6; the last has conditions but an empty
    // text.
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        TAnnotation rule;
        rule.Conditions = SplitConditions(lines[i]);
        if (i + 1 < lines.size())
            rule.Text = lines[i + 1];
        rules.push_back(std::move(rule));
    }
    return rules;
}

TResult<TAnnotations> LoadAnnotations(const QStringList& searchPaths)
{
    QStringList tried;
    for (const QString& path : searchPaths) {
        if (!QFileInfo::exists(path)) {
            tried << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
            continue;
        }
        const TResult<TTextLines> lines = ReadTextLines(path);
        // A file that exists but cannot be read ends the search with its error; later paths are
        // not tried.
        if (!lines)
            return TError{lines.Error()};
        return ParseAnnotations(lines.Value().ToList());
    }
    return TError{QCoreApplication::translate("AnnotationRules", "Не найден файл правил комментариев annotations.txt (искали: %1). "
                                 "Комментарии к ходам будут пустыми.")
                      .arg(tried.join(QStringLiteral(", ")))};
}

QStringList AnnotationSearchPaths(const QString& programFolder)
{
    const QString name = CurrentLanguage() == TLanguage::Russian ? QStringLiteral("annotations.txt")
                                                                 : QStringLiteral("annotations.en.txt");
    QStringList paths{QDir::current().filePath(name)};
    if (!programFolder.isEmpty()) {
        paths << QDir(programFolder).filePath(name);
        // An installed tree moved as a whole (bin/ beside share/) still finds its rules.
        paths << QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/ladyevid/")) + QLatin1Char('/') + name);
    }
    paths << QDir(QStringLiteral(LADYEVID_DATA_DIR)).filePath(name);
    // Keeps the first of equal paths, so the order of preference holds and the error text names a
    // place once.
    paths.removeDuplicates();
    return paths;
}
