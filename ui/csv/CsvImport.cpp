// The CSV import's writing of channels and search ranges.
#include "ui/csv/CsvImport.h"

#include "core/Conversions.h"
#include "core/Descriptions.h"

#include <algorithm>

namespace CsvImport {

// Turns chosen CSV columns into channel and search records. Values picks the texts of one line in
// chooser order, and the two Write functions convert them by position, so that order must match
// the defaults.
QStringList BankDefaults() {
    return {QStringLiteral("UnKnown"), QStringLiteral("102.100000"), QStringLiteral("False"), QStringLiteral("False"),
            QStringLiteral("False")};
}

QStringList SearchDefaults() { return QStringLiteral("UnKnown,25.000000,956.000000").split(u','); }

double FieldFreq(QStringView field) {
    // "102.1" is read as megahertz and gives 102100000; "102100000" is taken as hertz.
    if (field.contains(u'.')) {
        if (const auto hz = ModMain::MegahertzToHz(field)) return std::clamp(*hz, MinFreqHz, MaxFreqHz);
        // Too large for a number: the validation below reports it.
    }
    QString digits = field.toString();
    // Only matters for a field with a point that failed above.
    digits.remove(u'.');
    return ModMain::Validate_Dbl(digits, MinFreqHz, MinFreqHz, MaxFreqHz);
}

QStringList Values(const QStringList& fields, const QList<int>& chosen, const QStringList& defaults) {
    QStringList out;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const int column = chosen[i];
        // Column 0, or one past the end of a short line, takes the default of the same position.
        out.append(column >= 1 && column <= fields.size() ? fields[column - 1] : defaults.value(i));
    }
    return out;
}

void WriteChannels(ProfRec& prof, int bank, const QList<QStringList>& values) {
    BankRec& rec = prof.Banks[std::size_t(bank)];
    for (qsizetype n = 0; n < values.size() && n < ChnlsPerBank; ++n) {
        const QStringList& v = values[n];
        ChnlRec& c = rec.Chnls[std::size_t(n + 1)];
        c.Desc = RecordEdits::CleanDesc(v.value(0));
        c.Freq = FieldFreq(v.value(1));
        c.Delay = ModMain::Validate_Bool(v.value(2), false);
        c.LockOut = ModMain::Validate_Bool(v.value(3), false);
        c.Priority = ModMain::Validate_Bool(v.value(4), false);
        // Inside the loop, so an empty import marks nothing.
        rec.Changed = true;
        prof.Changed = true;
    }
}

void WriteSearches(ProfRec& prof, const QList<QStringList>& values) {
    for (qsizetype n = 0; n < values.size() && n < NumSrchs; ++n) {
        const QStringList& v = values[n];
        SrchRec& s = prof.Srchs[std::size_t(n + 1)];
        s.SrchDesc = RecordEdits::CleanDesc(v.value(0));
        s.LowFreq = FieldFreq(v.value(1));
        s.HighFreq = FieldFreq(v.value(2));
    }
    prof.Changed = true;
}

}  // namespace CsvImport
