#pragma once
// The failures the printing code reports, with their classic numbers.

#include "core/ErrorReport.h"

namespace PrintErrors {

inline ErrInfo DivisionByZero() { return {11, QStringLiteral("Division by zero")}; }
inline ErrInfo Overflow() { return {ErrNo::Overflow, QStringLiteral("Overflow")}; }
inline ErrInfo NoList() { return {91, QStringLiteral("Object variable or With block variable not set")}; }
inline ErrInfo PrinterError(const QString& detail = {}) {
    return {482, detail.isEmpty() ? QStringLiteral("Printer error") : QStringLiteral("Printer error: ") + detail};
}

}  // namespace PrintErrors
