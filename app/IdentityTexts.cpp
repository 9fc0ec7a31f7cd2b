/*
 * Turns MMSI checks, the radio's refusals and SAME code lists into translated sentences for the
 * windows. FormText and Verdict build on FormName, and Verdict looks at the check's problem before
 * its verdict. Empty text means there is nothing to say.
 */
#include "IdentityTexts.h"

std::string IdentityTexts::KeptMmsiLine(const std::string& keptMmsi, const std::string& documentMmsi)
{
    // Given as std::string, converted from the translated text as UTF-8 by toStdString.
    return tr("The radio kept its own MMSI %1; the document's MMSI %2 was not written.")
        .arg(QString::fromStdString(keptMmsi), QString::fromStdString(documentMmsi))
        .toStdString();
}

QString IdentityTexts::Mmsi(const std::string& mmsi)
{
    // The not-set marker is shown as words; any other text is shown as it stands, unchecked.
    return mmsi == kMmsiNotSet ? tr("not set") : QString::fromStdString(mmsi);
}

QString IdentityTexts::FormName(MmsiForm form)
{
    switch (form) {
    case MmsiForm::ShipStation:
        return tr("ship station");
    case MmsiForm::GroupCall:
        return tr("group call");
    case MmsiForm::CoastStation:
        return tr("coast station");
    case MmsiForm::HandHeld:
        return tr("hand-held radio");
    case MmsiForm::SarAircraft:
        return tr("SAR aircraft");
    case MmsiForm::AisSart:
        return tr("AIS-SART");
    case MmsiForm::ManOverboard:
        return tr("man overboard device");
    case MmsiForm::EpirbAis:
        return tr("EPIRB-AIS");
    case MmsiForm::ParentShipCraft:
        return tr("craft associated with a parent ship");
    case MmsiForm::AidToNavigation:
        return tr("aid to navigation");
    case MmsiForm::NotAnMmsi:
        break;
    }
    // NotAnMmsi gives empty text.
    return {};
}

QString IdentityTexts::FormText(const HMmsiCheck& check)
{
    // A MID of 0 leaves the MID out, so the result is the form name alone.
    return check.mid == 0 ? FormName(check.form) : tr("%1, MID %2").arg(FormName(check.form)).arg(check.mid);
}

QString IdentityTexts::Verdict(const QString& mmsi, const HMmsiCheck& check)
{
    switch (check.problem) {
    case MmsiProblem::NotNineDigits:
        return tr("An MMSI is 9 digits.");
    case MmsiProblem::AllZero:
        return tr("000000000 is no MMSI: it means that none is set.");
    case MmsiProblem::NoSuchForm:
        return tr("No MMSI begins as %1 does.").arg(mmsi);
    case MmsiProblem::MidOutOfRange:
        // The two-argument arg fills %1 and %2, and the next arg fills the remaining %3 with the
        // MID.
        return tr("%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.")
            .arg(mmsi, FormName(check.form))
            .arg(check.mid);
    case MmsiProblem::NotForHandHeld:
        return tr("%1 has the form %2: a hand-held radio does not carry such a number.")
            .arg(mmsi, FormName(check.form));
    case MmsiProblem::None:
        break;
    }
    // Reached only when no problem is set: a warned check gets the warning, and an accepted one
    // gets empty text.
    if (check.verdict == MmsiVerdict::Warned)
        return tr("%1 has the form %2: it is not one radio's own number. A hand-held radio usually carries a ship "
                  "station's or a hand-held radio's number.")
            .arg(mmsi, FormText(check));
    return {};
}

QString IdentityTexts::Refusal(IdentityRefusal refusal, const std::string& radioMmsi, const std::string& confirmedMmsi)
{
    const QString radio = QString::fromStdString(radioMmsi);
    switch (refusal) {
    case IdentityRefusal::MmsiAlreadySet:
        return tr("This radio's MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor "
                  "with /m and the maintenance password.\nNothing was written.")
            .arg(radio);
    case IdentityRefusal::OtherRadio:
        return tr("This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read "
                  "the radio again.\nNothing was written.")
            .arg(radio, QString::fromStdString(confirmedMmsi));
    case IdentityRefusal::None:
        break;
    }
    return {};
}

QString IdentityTexts::SameCodesLine(const SameCodes& codes, int codesPerLine)
{
    QString text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Codes are joined by two spaces, and a new line starts after every codesPerLine codes.
        // For example, six codes a to f at 3 per line give "a  b  c", a line break, then "d  e
        // f".
        if (i != 0)
            text += i % static_cast<std::size_t>(codesPerLine) == 0 ? QStringLiteral("\n") : QStringLiteral("  ");
        text += QString::fromStdString(codes[i]);
    }
    return text;
}
