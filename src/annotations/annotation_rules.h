#pragma once
// The commentary rules: condition tokens and a text, in file order.
#include <QString>
#include <QStringList>
#include <vector>

#include "util/result.h"

using TConditions = QStringList;

struct TAnnotation {
    QString Text;
    TConditions Conditions;
};

using TAnnotations = std::vector<TAnnotation>;

// Splits a condition line: characters 1..32 separate tokens, a token that
// begins with '"' runs to the closing '"' ("" inside stands for one '"').
TConditions SplitConditions(const QString& line);

// Groups of three lines: conditions, text (verbatim), an ignored separator.
// A last group missing its text or separator still makes a rule.
TAnnotations ParseAnnotations(const QStringList& lines);

// Loads the first rules file found among the paths, or says why none could
// be read (naming where it looked).
TResult<TAnnotations> LoadAnnotations(const QStringList& searchPaths);

// Where the rules of the language in use are looked for (annotations.txt,
// English annotations.en.txt): the working folder, the program's folder and
// ../share/ladyevid beside it (when given), then the installed data folder.
QStringList AnnotationSearchPaths(const QString& programFolder);
