#pragma once
// The PRO-83 checksum. The frame builders themselves are members of
// Pro83Comm (link/Pro83Comm.h).

#include <QByteArray>

namespace ModPro83 {

// The byte that makes LEN..CHK add up to a multiple of 256: 256 minus the
// sum of the bytes after the start byte, 0 when that sum is a multiple of 256.
char BuildCRC(const QByteArray& frameWithoutChecksum);

}  // namespace ModPro83
