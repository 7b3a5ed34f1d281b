#pragma once
// The PRO-83's upload pacing. The defaults are the protocol's own values and
// must not be shortened in the program; only tests build shorter ones.

#include <chrono>

struct LinkTimings {
    using ms = std::chrono::milliseconds;

    ms replyTimeout{12000};  // from handing a frame to the port to the end of its echo
    ms pauseAll{250};        // after each frame of an all-channels or search upload
    ms pauseBank{500};       // after each frame of a one-bank upload
    ms settle{250};          // two-wire cable: the line gets this instead of a reply
    ms initBefore{550};      // Initialize: before setting the line
    ms initAfter{750};       // Initialize: after raising DTR

    static constexpr LinkTimings Protocol() { return {}; }
};
