#include "util/qm_check.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace {

// The layout of a .qm file: a magic number, then blocks of a tag byte, a
// big-endian length and the data. The hash block holds (hash, offset) pairs
// into the message block; a message is a list of tagged items up to an end tag.
constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum : unsigned char { kHashes = 0x42, kMessages = 0x69 };
enum : unsigned char { kEnd = 1, kSourceText16 = 2, kTranslation = 3, kContext16 = 4, kObsolete1 = 5,
                       kSourceText = 6, kContext = 7, kComment = 8, kObsolete2 = 9 };

struct TSpan {
    const unsigned char* Data = nullptr;
    quint32 Size = 0;
};

bool ReadU32(const TSpan& span, quint32 at, quint32& value)
{
    if (span.Size < 4 || at > span.Size - 4)
        return false;
    value = qFromBigEndian<quint32>(span.Data + at);
    return true;
}

// One message from `at`: its items stay inside the block and it ends.
bool SoundMessage(const TSpan& messages, quint32 at)
{
    while (at < messages.Size) {
        const unsigned char tag = messages.Data[at++];
        switch (tag) {
        case kEnd: return true;
        case kObsolete1: at += 4; break;
        case kObsolete2: break;
        case kTranslation:
        case kSourceText16:
        case kContext16:
        case kSourceText:
        case kContext:
        case kComment: {
            quint32 length = 0;
            if (!ReadU32(messages, at, length))
                return false;
            at += 4;
            if (length == 0xffffffffU && tag == kTranslation)
                break;  // a null translation
            if (length > messages.Size - at)
                return false;
            at += length;
            break;
        }
        default: return false;
        }
    }
    return false;
}

}  // namespace

bool IsSoundTranslation(const QByteArray& qm)
{
    const auto* data = reinterpret_cast<const unsigned char*>(qm.constData());
    if (qm.size() < qsizetype(sizeof kMagic) || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return false;
    const TSpan file{data, quint32(qm.size())};
    TSpan hashes, messages;
    for (quint32 at = sizeof kMagic; at < file.Size;) {
        const unsigned char tag = file.Data[at++];
        quint32 length = 0;
        if (!ReadU32(file, at, length))
            return false;
        at += 4;
        if (length > file.Size - at)
            return false;
        if (tag == kHashes)
            hashes = {file.Data + at, length};
        else if (tag == kMessages)
            messages = {file.Data + at, length};
        at += length;
    }
    if (hashes.Size % 8 != 0)
        return false;
    for (quint32 entry = 0; entry < hashes.Size; entry += 8) {
        quint32 offset = 0;
        if (!ReadU32(hashes, entry + 4, offset) || !SoundMessage(messages, offset))
            return false;
    }
    return true;
}
