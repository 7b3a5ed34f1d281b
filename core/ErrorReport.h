#pragma once
// The error reporter: a dialog the user can silence for the run, and
// "Error.log" in the data folder, which only ever grows.

#include <QString>

#include <cstdint>

// A failure as the reporter receives it: a number and a description.
// The numbers follow the classic run-time error numbers.
struct ErrInfo {
    std::int32_t Number = 0;
    QString Description;

    bool isError() const { return Number != 0; }
};

namespace ErrNo {
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t SubscriptOutOfRange = 9;
constexpr std::int32_t TypeMismatch = 13;
constexpr std::int32_t FileNotFound = 53;
constexpr std::int32_t DiskFull = 61;
constexpr std::int32_t PermissionDenied = 70;
constexpr std::int32_t PathFileAccess = 75;
constexpr std::int32_t PathNotFound = 76;
constexpr std::int32_t InvalidProcedureCall = 5;
}  // namespace ErrNo

namespace ModMain {

// Shows the error dialog (unless suppressed) and appends the entry to
// "Error.log". `location` is "Owner -> Procedure" or a short tag.
void Report_Error(const QString& location, std::int32_t statement, const ErrInfo& err);

// Appends one entry to "Error.log"; false when the log cannot be written.
bool SaveToErrorLog(const QString& location, std::int32_t number, const QString& description);

}  // namespace ModMain
