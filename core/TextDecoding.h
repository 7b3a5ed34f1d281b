#pragma once
// Bytes of files made elsewhere to text: UTF-8 where the bytes are valid
// UTF-8, otherwise Windows-1252 (files written on Windows).

#include <QByteArrayView>
#include <QString>

namespace TextDecoding {

// True, with the text, when `bytes` are valid UTF-8. A byte-order mark is
// kept as a character: callers drop the file's first one themselves.
bool DecodeUtf8(QByteArrayView bytes, QString* text);

// Windows-1252: 0x80..0x9F as that code page has them, the rest as Latin-1.
QString DecodeCp1252(QByteArrayView bytes);

// One line: UTF-8, or else Windows-1252.
QString DecodeLine(QByteArrayView bytes);

}  // namespace TextDecoding
