// UTF-8 first, Windows-1252 for what is not.
#include "core/TextDecoding.h"

#include <QStringDecoder>

#include <array>

namespace TextDecoding {

namespace {
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

bool DecodeUtf8(QByteArrayView bytes, QString* text) {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    *text = dec.decode(bytes);
    // On failure `text` has still been filled, with replacement characters for the bad bytes, so
    // callers must look at the result before using it.
    return !dec.hasError();
}

QString DecodeCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* d = text.data();
    for (const char ch : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // miss the table.
        const auto b = static_cast<unsigned char>(ch);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString DecodeLine(QByteArrayView bytes) {
    QString text;
    // UTF-8 must be tried first, because DecodeCp1252 accepts any bytes and cannot signal a
    // mismatch.
    return DecodeUtf8(bytes, &text) ? text : DecodeCp1252(bytes);
}

}  // namespace TextDecoding
