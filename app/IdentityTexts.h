#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

#include "MmsiForms.h"
#include "RadioIdentity.h"

// What the windows say about the radio's identity (MMSI, DSC remaining count, SAME codes), in the
// program's language.
class IdentityTexts {
    Q_DECLARE_TR_FUNCTIONS(IdentityTexts)

public:
    // The extra line of "Download Complete!" when the radio kept its own MMSI.
    static std::string KeptMmsiLine(const std::string& keptMmsi, const std::string& documentMmsi);
    // "366123456", or "not set".
    static QString Mmsi(const std::string& mmsi);
    // "ship station", "hand-held radio" ...
    static QString FormName(MmsiForm form);
    // "ship station, MID 366"
    static QString FormText(const HMmsiCheck& check);
    // Why the MMSI is refused, or what its warning says; empty when it is accepted as it stands.
    static QString Verdict(const QString& mmsi, const HMmsiCheck& check);
    // Why the radio refused a change, with its MMSI as read now and as confirmed before.
    static QString Refusal(IdentityRefusal refusal, const std::string& radioMmsi, const std::string& confirmedMmsi);
    // The six codes as one line, or as lines of codesPerLine codes.
    static QString SameCodesLine(const SameCodes& codes, int codesPerLine = HSameCodeParams::kCodeCount);
};
