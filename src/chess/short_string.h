#pragma once
// A text field of fixed capacity, held inline: a longer value is cut to its
// first characters when stored ("Кр" counts as two characters). Records hold
// thousands of these; inline storage spares a heap block for each.
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

template <int Capacity>
class TShortString {
    static_assert(Capacity > 0 && Capacity < 256);

public:
    TShortString() = default;
    TShortString(const QString& text) { Assign(text); }
    TShortString(const char* text) : TShortString(QString::fromUtf8(text)) {}

    TShortString& operator=(const QString& text)
    {
        Assign(text);
        return *this;
    }

    QString str() const { return QString(reinterpret_cast<const QChar*>(chars_.data()), size_); }
    operator QString() const { return str(); }
    bool isEmpty() const { return size_ == 0; }
    qsizetype size() const { return size_; }

    friend bool operator==(const TShortString& a, const TShortString& b)
    {
        return a.size_ == b.size_ && std::equal(a.chars_.begin(), a.chars_.begin() + a.size_, b.chars_.begin());
    }
    friend bool operator==(const TShortString& a, const QString& b) { return a.str() == b; }

private:
    void Assign(const QString& text)
    {
        size_ = uint8_t(std::min<qsizetype>(text.size(), Capacity));
        std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), size_, chars_.begin());
    }

    std::array<char16_t, Capacity> chars_{};
    uint8_t size_ = 0;
};
