#include "annotations/annotation_rules.h"

#include "util/text_decode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        TAnnotation rule;
        rule.Conditions = SplitConditions(lines[i]);
        if (i + 1 < lines.size())
            rule.Text = lines[i + 1];
        rules.push_back(std::move(rule));
    }
    return rules;
}

TAnnotations LoadAnnotations(const QStringList& searchPaths, QString& error)
{
    QStringList tried;
    for (const QString& path : searchPaths) {
        if (!QFileInfo::exists(path)) {
            tried << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
            continue;
        }
        QStringList lines;
        if (!ReadTextLines(path, lines, error))
            return {};
        error.clear();
        return ParseAnnotations(lines);
    }
    error = QStringLiteral("Не найден файл правил комментариев annotations.txt (искали: %1). "
                           "Комментарии к ходам будут пустыми.")
                .arg(tried.join(QStringLiteral(", ")));
    return {};
}

QStringList AnnotationSearchPaths()
{
    const QString name = QStringLiteral("annotations.txt");
    QStringList paths{QDir::current().filePath(name)};
    if (QCoreApplication::instance() != nullptr)
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(name);
    paths << QDir(QStringLiteral(LADYEVID_DATA_DIR)).filePath(name);
    paths.removeDuplicates();
    return paths;
}
