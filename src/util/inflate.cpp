/*
 * Unpacks the zlib stream behind a four-byte header in pieces of 64 KiB, checking the total
 * against the cap as it grows.
 */
#include "util/inflate.h"

#include <zlib.h>

#include <array>
#include <QCoreApplication>

TResult<QByteArray> InflateCapped(const QByteArray& compressed, qsizetype cap)
{
    // The stored size is not trusted: a flipped byte would ask for gigabytes.
    constexpr qsizetype kSizeHeader = 4;
    if (compressed.size() <= kSizeHeader)
        return TError{QCoreApplication::translate("Inflate", "нет сжатых данных")};
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return TError{QCoreApplication::translate("Inflate", "не удалось начать распаковку")};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData() + kSizeHeader));
    stream.avail_in = uInt(compressed.size() - kSizeHeader);
    QByteArray out;
    std::array<char, std::size_t{64} * 1024> chunk{};
    int status = Z_OK;
    // inflate returns Z_OK while it makes progress; when the input runs out early, the next call
    // can make none and returns Z_BUF_ERROR, which ends the loop.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(chunk.size()) - qsizetype(stream.avail_out);
        // Tested before the append, so out never grows past the cap; a total of exactly cap bytes
        // passes.
        if (out.size() + produced > cap) {
            // The early return has to free zlib's internal state itself, since it skips the
            // inflateEnd after the loop.
            inflateEnd(&stream);
            return TError{QCoreApplication::translate("Inflate", "распакованные данные больше %1 МиБ").arg(cap / (qsizetype{1024} * 1024))};
        }
        out.append(chunk.data(), produced);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return TError{status == Z_BUF_ERROR ? QCoreApplication::translate("Inflate", "сжатые данные обрезаны")
                                            : QCoreApplication::translate("Inflate", "сжатые данные повреждены")};
    return out;
}
