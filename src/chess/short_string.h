#pragma once
// A text field of fixed capacity: a longer value is cut to its first
// characters when stored ("Кр" counts as two characters).
#include <QString>

template <int Capacity>
class TShortString {
public:
    TShortString() = default;
    TShortString(const QString& text) : text_(text.left(Capacity)) {}
    TShortString(const char* text) : TShortString(QString::fromUtf8(text)) {}

    TShortString& operator=(const QString& text)
    {
        text_ = text.left(Capacity);
        return *this;
    }

    const QString& str() const { return text_; }
    operator const QString&() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    qsizetype size() const { return text_.size(); }

    friend bool operator==(const TShortString& a, const TShortString& b) { return a.text_ == b.text_; }
    friend bool operator==(const TShortString& a, const QString& b) { return a.text_ == b; }

private:
    QString text_;
};
