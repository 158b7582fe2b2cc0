#include "util/text_decode.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <uchardet.h>
#include <utility>
#include <QCoreApplication>

namespace {

// A text file may hold a few stray NUL bytes anywhere, or a NUL now and then
// in a large database; a binary file has them all through it (random bytes:
// one in 256).
constexpr qsizetype kStrayNulBytes = 16;
constexpr qsizetype kBytesPerStrayNul = 4096;

// Code page 1251, bytes 0x80 to 0xBF; 0xC0..0xFF are А..я in order.
const char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char16_t Cp1251ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0));
    return kCp1251High[byte - 0x80];
}

// Counts the well-formed UTF-8 sequences of two to four bytes and the bytes
// that belong to none.
void CountUtf8(const QByteArray& bytes, qsizetype& valid, qsizetype& invalid)
{
    valid = invalid = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool ok = length > 0 && i + length <= bytes.size();
        for (int k = 1; ok && k < length; ++k)
            ok = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            ++invalid;
            ++i;
            continue;
        }
        valid += length > 1;
        i += length;
    }
}

// The one-byte code page of a text that is not UTF-8, as the detector names
// it: a Cyrillic one when it says so, else Windows-1252, the Western code
// page (a superset of Latin-1). Short texts (a few names among ASCII) are
// often put in a wrong Latin family (ISO-8859-10 for "Müller"); only the
// choice between Cyrillic and Western is taken from it.
const char* OneByteCodePage(const QByteArray& bytes)
{
    static const char* const cyrillic[] = {"WINDOWS-1251", "KOI8-R", "KOI8-U", "IBM866", "IBM855", "ISO-8859-5",
                                           "MAC-CYRILLIC"};
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                           uchardet_delete);
    if (detector == nullptr || uchardet_handle_data(detector.get(), bytes.constData(), std::size_t(bytes.size())) != 0)
        return "WINDOWS-1251";
    uchardet_data_end(detector.get());
    const QByteArray name = QByteArray(uchardet_get_charset(detector.get())).toUpper();
    for (const char* page : cyrillic)
        if (name == page)
            return page;
    return "WINDOWS-1252";
}

// Decodes a one-byte code page with iconv; bytes the page lacks become U+FFFD.
QString FromCodePage(const QByteArray& bytes, const char* page)
{
    const iconv_t convert = iconv_open("UTF-8", page);
    if (convert == iconv_t(-1))  // NOLINT(performance-no-int-to-ptr): how iconv_open says it failed
        return {};
    QByteArray out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = std::size_t(bytes.size()), outLeft = std::size_t(out.size());
    char* to = out.data();
    while (inLeft > 0 && iconv(convert, &in, &inLeft, &to, &outLeft) == std::size_t(-1)) {
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A byte the page does not define.
        ++in;
        --inLeft;
        for (const char c : {'\xEF', '\xBF', '\xBD'})
            *to++ = c;
        outLeft -= 3;
    }
    iconv_close(convert);
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

}  // namespace

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A UTF-8 file with broken bytes stays UTF-8 (each broken byte becomes
    // U+FFFD) rather than turning every name into mojibake. Text in code page
    // 1251 almost never holds a well-formed UTF-8 sequence (its letters are
    // all 0xC0 and above, never a continuation byte), and nearly every one of
    // its letters is a broken byte: the file is UTF-8 when its sequences are
    // at least as many as its broken bytes.
    qsizetype valid = 0, invalid = 0;
    CountUtf8(bytes, valid, invalid);
    if (valid > 0 && invalid <= valid)
        return QString::fromUtf8(bytes);
    const char* page = OneByteCodePage(bytes);
    if (qstrcmp(page, "WINDOWS-1251") != 0)
        if (QString decoded = FromCodePage(bytes, page); !decoded.isEmpty())
            return decoded;
    text.clear();
    text.reserve(bytes.size());
    for (char byte : bytes)
        text += QChar(Cp1251ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray EncodeCp1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        char byte = '?';
        if (c.unicode() < 0x80) {
            byte = char(c.unicode());
        } else {
            for (int b = 0x80; b <= 0xFF; ++b)
                if (Cp1251ToUnicode(static_cast<unsigned char>(b)) == c.unicode())
                    byte = char(b);
        }
        out += byte;
    }
    return out;
}

TTextLines::TTextLines(QString text) : text_(std::move(text))
{
    const QChar* chars = text_.constData();
    const qsizetype size = text_.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        spans_.push_back({start, i - start});
        // CR LF is one line break; a CR alone (old Mac files) is one too.
        if (c == u'\r' && i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        spans_.push_back({start, size - start});
}

QStringList TTextLines::Mid(qsizetype from, qsizetype count) const
{
    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = from; i < from + count && i < size(); ++i)
        lines << (*this)[i].toString();
    return lines;
}

QStringList SplitLines(const QString& text)
{
    return TTextLines(text).ToList();
}

TResult<TTextLines> ReadTextLines(const QString& path)
{
    // A pipe or a device would be read without end.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return TError{QCoreApplication::translate("TextDecode", "«%1» не обычный файл, а %2: прочитать его нельзя.")
                          .arg(path, info.isDir() ? QCoreApplication::translate("TextDecode", "папка") : QCoreApplication::translate("TextDecode", "канал или устройство"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TError{QCoreApplication::translate("TextDecode", "Не удалось открыть файл «%1»: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return TError{QCoreApplication::translate("TextDecode", "Не удалось прочитать файл «%1»: %2").arg(path, file.errorString())};
    return TextLinesOf(bytes, path);
}

namespace {

// A binary file has NUL bytes all through it; a text file may have a stray
// one, which spoils only the game it stands in (refused when that game is opened).
std::optional<TError> NotText(const QByteArray& bytes, const QString& path)
{
    if (const qsizetype nuls = bytes.count('\0'); nuls > kStrayNulBytes && nuls > bytes.size() / kBytesPerStrayNul)
        return TError{QCoreApplication::translate("TextDecode", "Файл «%1» не текстовый (в нём есть нулевые байты): это не партия "
                                                  "в формате PGN и не файл правил.")
                          .arg(path)};
    return std::nullopt;
}

TError TooLarge(const QString& name, qint64 maxBytes)
{
    return TError{QCoreApplication::translate("TextDecode", "«%1» больше %2 МБ: такой объём не читается.").arg(name).arg(maxBytes >> 20)};
}

}  // namespace

TResult<TTextLines> TextLinesOf(const QByteArray& bytes, const QString& path)
{
    if (std::optional<TError> binary = NotText(bytes, path))
        return *binary;
    return TTextLines(DecodeText(bytes));
}

TResult<TTextLines> ReadTextLinesAtMost(QIODevice& device, const QString& name, qint64 maxBytes)
{
    constexpr qint64 kPiece = 1 << 20;
    QByteArray bytes;
    while (true) {
        const QByteArray piece = device.read(kPiece);
        if (piece.isEmpty())
            break;
        // The first piece tells a binary stream: 1 GB of zeros is not read to the end.
        if (bytes.isEmpty())
            if (std::optional<TError> binary = NotText(piece, name))
                return *binary;
        if (bytes.size() + piece.size() > maxBytes)
            return TooLarge(name, maxBytes);
        bytes += piece;
    }
    if (const auto* file = qobject_cast<QFileDevice*>(&device); file != nullptr && file->error() != QFileDevice::NoError)
        return TError{QCoreApplication::translate("TextDecode", "Не удалось прочитать файл «%1»: %2").arg(name, device.errorString())};
    return TextLinesOf(bytes, name);
}

TResult<TTextLines> ReadTextLinesAtMost(const QString& path, qint64 maxBytes)
{
    if (const QFileInfo info(path); info.isFile() && info.size() > maxBytes)
        return TooLarge(path, maxBytes);
    return ReadTextLines(path);
}

QString WithoutControlCharacters(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QLatin1Char('?');
    return safe;
}
