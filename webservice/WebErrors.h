#pragma once
// Error numbers of the web-service client, as the error reporter shows them.

#include <cstdint>

namespace WebErrNo {
constexpr std::int32_t Busy = 4001;         // a request is already running
constexpr std::int32_t Timeout = 4002;      // no answer before the deadline
constexpr std::int32_t Network = 4003;      // no connection, dropped, refused redirect
constexpr std::int32_t HttpStatus = 4004;   // the server answered with an HTTP error
constexpr std::int32_t NotSoap = 4005;      // the answer is not a SOAP envelope
constexpr std::int32_t Fault = 4006;        // the service answered with a SOAP fault
constexpr std::int32_t BadRequest = 4007;   // the request cannot be written
constexpr std::int32_t BadWsdl = 4008;      // the description lacks something the reading needs
constexpr std::int32_t UnexpectedAnswer = 4009;  // the answer is not the operation's response
constexpr std::int32_t ListCut = 4020;      // a list longer than a 16-bit count, cut
constexpr std::int32_t BadAnswer = 4021;    // a strictly read answer lacks a member or a number
constexpr std::int32_t TooLarge = 4010;     // an answer or description beyond the size the client reads
}  // namespace WebErrNo
