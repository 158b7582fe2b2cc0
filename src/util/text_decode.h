#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "util/result.h"

// Text files come in UTF-8 (with or without a byte-order mark) or in code
// page 1251: a BOM or valid UTF-8 means UTF-8, anything else is CP1251.
QString DecodeText(const QByteArray& bytes);
QByteArray EncodeCp1251(const QString& text);  // characters outside the code page become '?'

// A text and where each of its lines lies. Lines are read as views into the
// one text, so a database of a million lines costs no million strings. Lines
// end at LF, CR LF or a lone CR (old Mac files); a final line break does not
// start another line.
class TTextLines {
public:
    TTextLines() = default;
    explicit TTextLines(QString text);

    qsizetype size() const { return qsizetype(spans_.size()); }
    bool isEmpty() const { return spans_.empty(); }
    QStringView operator[](qsizetype i) const { return QStringView(text_).mid(spans_[i].Start, spans_[i].Length); }
    // Copies of lines [from, from + count).
    QStringList Mid(qsizetype from, qsizetype count) const;
    QStringList ToList() const { return Mid(0, size()); }

private:
    struct TSpan {
        qsizetype Start, Length;
    };
    QString text_;
    std::vector<TSpan> spans_;
};

QStringList SplitLines(const QString& text);  // the lines as strings

// Reads a whole text file, or says why it cannot (naming the path).
TResult<TTextLines> ReadTextLines(const QString& path);

// The lines of a file's bytes read elsewhere (standard input), refused as
// ReadTextLines refuses a binary file.
TResult<TTextLines> TextLinesOf(const QByteArray& bytes, const QString& path);

// The same for a stream (standard input) or a file read in pieces, refused
// as soon as it passes `maxBytes` or its first piece shows it binary: an
// endless or huge input costs no more memory than the limit.
TResult<TTextLines> ReadTextLinesAtMost(QIODevice& device, const QString& name, qint64 maxBytes);
TResult<TTextLines> ReadTextLinesAtMost(const QString& path, qint64 maxBytes);

// Text to show or write for people: the control characters a file may carry
// (an escape sequence in a tag retitles a terminal or hides text, a NUL makes
// a PGN file unreadable) become "?"; line breaks and tabs stay.
QString WithoutControlCharacters(const QString& text);
