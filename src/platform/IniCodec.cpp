#include "platform/IniCodec.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep their C1 value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Cp1252(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char16_t(b);
}

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at p (p < end) and its code point; 0 when it is not valid.
int Utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t* cp)
{
    const unsigned char b = p[0];
    int len = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2, c = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, c = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, c = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (end - p < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if (!IsContinuation(p[i]))
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *cp = c;
    return len;
}

QString DecodeUtf8Or1252(QByteArrayView bytes)
{
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = strict.decode(bytes);
    if (!strict.hasError())
        return text;

    text.clear();
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            text.append(QChar(char16_t(*p++)));
            continue;
        }
        char32_t cp = 0;
        const int len = Utf8Sequence(p, end, &cp);
        if (len == 0) {
            text.append(QChar(Cp1252(*p++)));
            continue;
        }
        text.append(QString::fromUcs4(&cp, 1));
        p += len;
    }
    return text;
}

bool HasUnpairedSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

QString DecodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* unreadable)
{
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError() && !HasUnpairedSurrogate(text))
        return text;
    if (unreadable)
        *unreadable = true;
    return {};
}

} // namespace

QString DecodeIniBytes(const QByteArray& bytes, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeUtf8Or1252(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(2), unreadable);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2), unreadable);
    return DecodeUtf8Or1252(bytes);
}

QByteArray EncodeIniText(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return QByteArray("\xEF\xBB\xBF") + utf8;
    }
    return utf8;
}
