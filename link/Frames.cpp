// The PRO-83 frames: 0x81, LEN, CMD, second byte, payload, CHK.

#include "link/Frames.h"
#include "link/Pro83Comm.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"

#include <charconv>
#include <cmath>

namespace {

constexpr char StartByte = char(0x81);

// start, LEN, CMD, second, payload, CHK; empty when LEN would not fit a byte.
QByteArray MakeFrame(std::uint8_t cmd, std::uint8_t second, const QByteArray& payload, const char* location) {
    // LEN is the payload plus three, so 252 payload bytes are the most it can hold. The empty
    // result passes through the builder, and Get_ResponseTo sends nothing for it.
    if (payload.size() + 3 > 255) {
        ModMain::Report_Error(QString::fromLatin1(location), 2,
                              {ErrNo::Overflow, QStringLiteral("Frame too long for its length byte")});
        return {};
    }
    QByteArray frame;
    frame.reserve(payload.size() + 5);
    frame.append(StartByte).append('\0').append(char(cmd)).append(char(second)).append(payload);
    // LEN counts the bytes after the start byte so far, itself included: a one-byte payload gives
    // 4. It must be final here, because the checksum added next covers it.
    frame[1] = char(frame.size() - 1);
    frame.append(ModPro83::BuildCRC(frame));
    return frame;
}

QByteArray Flag(bool set) { return set ? QByteArrayLiteral("S") : QByteArrayLiteral("R"); }

// Adds one to a string of decimal digits.
void Increment(QByteArray& digits) {
    // Carries from the right: 1299 becomes 1300, and all nines gain a digit, 999 becoming 1000.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

}  // namespace

namespace ModPro83 {

char BuildCRC(const QByteArray& frame) {
    unsigned sum = 0;
    // Starts at 1 to leave out the start byte. For 81 04 01 01 00 the sum is 6 and the checksum
    // FA; the modulo in the return turns 256 into 0.
    for (qsizetype i = 1; i < frame.size(); ++i) sum = (sum + std::uint8_t(frame[i])) % 256;
    return char((256 - sum) % 256);
}

}  // namespace ModPro83

QByteArray Pro83Comm::BuildStartCom() { return MakeFrame(0x01, 0x01, QByteArray(1, '\0'), "Pro83Comm -> BuildStartCom"); }

QByteArray Pro83Comm::BuildStopCom() { return MakeFrame(0x02, 0x00, QByteArray(1, '\0'), "Pro83Comm -> BuildStopCom"); }

QByteArray Pro83Comm::BuildChanStr(std::uint8_t channel, const QByteArray& freq, bool delay, bool priority,
                                   bool lockOut) {
    // Freq2Str returns nothing for a value it cannot convert and has reported that itself, so no
    // second message is made.
    if (freq.isEmpty()) return {};
    const QByteArray payload = "C" + ModMain::ZeroPad(channel, 3).toLatin1() + "^F" + freq + "^L" + Flag(lockOut) +
                               "^P" + Flag(priority) + "^D" + Flag(delay);
    return MakeFrame(0x10, 0x00, payload, "Pro83Comm -> BuildChanStr");
}

QByteArray Pro83Comm::BuildSearchStr(std::uint8_t range, const QByteArray& lowFreq, const QByteArray& highFreq) {
    if (lowFreq.isEmpty() || highFreq.isEmpty()) return {};
    const QByteArray payload = "J" + QByteArray::number(range) + "^W" + lowFreq + "^U" + highFreq;
    return MakeFrame(0x32, 0x00, payload, "Pro83Comm -> BuildSearchStr");
}

QByteArray Pro83Comm::Freq2Str(double hz) {
    if (hz == 0) return QByteArrayLiteral("000.0000");
    if (!std::isfinite(hz)) {
        ModMain::Report_Error(QStringLiteral("Pro83Comm -> Freq2Str"), 1,
                              {ErrNo::Overflow, QStringLiteral("Overflow")});
        return {};
    }
    // Fifteen significant digits of the megahertz value: d.dddddddddddddde±x.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(hz / 1e6), std::chars_format::scientific, 14);
    const QByteArray text(buf, res.ptr - buf);
    const qsizetype e = text.indexOf('e');
    const QByteArray digits = text.left(1) + text.mid(2, e - 2);  // 15 digits
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.constData() + e + 1 + (text[e + 1] == '+'), text.constData() + text.size(), exponent);

    // Round to whole units of 0.0001 MHz, halves away from zero, on the digits.
    const int shift = exponent - 10;  // the value is digits × 10^(shift) units
    QByteArray units;
    if (shift >= 0) {
        units = digits + QByteArray(shift, '0');
    } else {
        // For 155.16 MHz the exponent is 2, shift is -8 and 7 digits are kept: 1551600, which ends
        // as 155.1600.
        const qsizetype keep = digits.size() + shift;
        units = keep > 0 ? digits.left(keep) : QByteArrayLiteral("0");
        // At keep 0 the first digit alone decides: 50 Hz is half a unit and becomes 000.0001.
        // Below 0 the value is under a tenth of a unit and stays zero.
        if (keep >= 0 && digits[keep] >= '5') Increment(units);
    }
    while (units.size() > 1 && units[0] == '0') units.remove(0, 1);
    if (units.size() < 7) units.prepend(QByteArray(7 - units.size(), '0'));
    units.insert(units.size() - 4, '.');
    // Tested after rounding, so a tiny negative value does not come out as -000.0000.
    if (hz < 0 && units != "000.0000") units.prepend('-');
    return units;
}
