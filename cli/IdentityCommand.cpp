// velmor-cli identity --port P [--baud N] [--mmsi N] [--same C1,...,C6] [--replace]
// [--backup-dir DIR | --no-backup] [--json]: reads the radio's identity (its MMSI, DSC remaining
// count and SAME codes), or writes a new MMSI or new SAME codes into the radio and nothing else.
// A radio whose MMSI is set takes another one only with --replace.

#include "CliCommand.h"
#include "CommandLine.h"
#include "JsonWriter.h"
#include "MmsiForms.h"
#include "ModelSettings.h"
#include "RadioIdentity.h"
#include "RadioTransfer.h"

#include <ostream>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kCommand = "identity";

bool TakeMmsi(const ParsedArgs& args, std::ostream& err, HRadioIdentityChange& change)
{
    if (!args.Has("--mmsi")) {
        if (args.Has("--replace"))
            err << "velmor-cli identity: --replace goes with --mmsi\n";
        return !args.Has("--replace");
    }
    const std::string mmsi = args.Value("--mmsi");
    const HMmsiCheck check = CheckMmsi(mmsi);
    if (!check.Usable()) {
        err << "velmor-cli identity: --mmsi: " << MmsiVerdictText(mmsi, check) << '\n';
        return false;
    }
    if (check.verdict == MmsiVerdict::Warned)
        err << "velmor-cli identity: warning: " << MmsiVerdictText(mmsi, check) << '\n';
    change.mmsi = mmsi;
    change.replaceMmsi = args.Has("--replace");
    return true;
}

bool TakeSameCodes(const ParsedArgs& args, std::ostream& err, HRadioIdentityChange& change)
{
    if (!args.Has("--same"))
        return true;
    const std::string list = args.Value("--same");
    std::vector<std::string> given;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        given.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    SameCodes codes;
    if (given.size() != codes.size()) {
        err << "velmor-cli identity: --same takes six SAME codes, C1,...,C6, not " << given.size() << '\n';
        return false;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!IsSameCode(given[i])) {
            err << "velmor-cli identity: --same: SAME code " << i + 1 << " '" << given[i]
                << "' is not exactly 6 digits\n";
            return false;
        }
        codes[i] = given[i];
    }
    change.sameCodes = codes;
    return true;
}

// The change that --mmsi, --same and --replace ask for; none when they are not given. False after
// telling the user what is wrong with them.
bool TakeIdentityChange(const ParsedArgs& args, std::ostream& err, std::optional<HRadioIdentityChange>& change)
{
    HRadioIdentityChange asked;
    if (!TakeMmsi(args, err, asked) || !TakeSameCodes(args, err, asked))
        return false;
    if (!asked.Empty())
        change = asked;
    return true;
}

// "ship station, MID 366", "not set", or why the radio's number is no MMSI.
std::string MmsiDescription(const std::string& mmsi)
{
    if (mmsi == kMmsiNotSet)
        return "not set";
    const HMmsiCheck check = CheckMmsi(mmsi);
    return check.form == MmsiForm::NotAnMmsi ? "not an MMSI" : MmsiFormText(check);
}

void WriteIdentityText(std::ostream& out, const HRadioIdentity& identity)
{
    out << "MMSI: " << identity.mmsi << " (" << MmsiDescription(identity.mmsi) << ")\n"
        << "DSC remaining count: " << identity.remainingCount << '\n'
        << "SAME codes:";
    for (const std::string& code : identity.sameCodes)
        out << ' ' << code;
    out << '\n';
}

void WriteIdentityJson(std::ostream& out, const HRadioIdentity& identity)
{
    const HMmsiCheck check = CheckMmsi(identity.mmsi);
    JsonWriter json(out);
    json.BeginObject();
    json.Field("mmsi", identity.mmsi);
    json.Field("mmsiForm", MmsiFormName(check.form));
    json.Field("mid", check.mid);
    json.Field("remainingCount", identity.remainingCount);
    json.Field("sameCodes", std::span<const std::string>(identity.sameCodes));
    json.EndObject();
}

}  // namespace

int RunIdentityCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--port", "--baud", "--mmsi", "--same", "--backup-dir"},
                                      {"--replace", "--no-backup", "--json"});
    if (!args.error.empty()) {
        context.err << "velmor-cli identity: " << args.error << '\n';
        return kExitUsage;
    }
    if (!args.positionals.empty()) {
        context.err << "velmor-cli identity: unexpected argument '" << args.positionals.front() << "'\n";
        return kExitUsage;
    }
    // A wrong identity is told before anything else is done, the backups folder made among it.
    std::optional<HRadioIdentityChange> change;
    if (!TakeIdentityChange(args, context.err, change))
        return kExitUsage;
    const std::optional<RadioLine> line = TakeLineOptions(args, kCommand, context);
    std::unique_ptr<RadioBackups> backups;
    if (!line || !TakeBackupOptions(args, kCommand, context.err, backups))
        return kExitUsage;

    RadioImage radioImage{};  // the work image: the radio's image as read, then as written
    RadioImage noDocument{};  // the identity comes from the change alone
    HCommRequest request;
    PrepareRadioRequest(request, change ? kCommEventIdentity : kCommEventUpload, *line, radioImage, noDocument);
    if (change)
        request.m_clIdentityChange = *change;
    // With --json the standard output holds the object alone; the transfer reports on the error output.
    const bool json = args.Has("--json");
    const CliContext transfer{context.args, json ? context.err : context.out, context.err, context.ini, context.lines};
    const int result = RunRadioTransfer(transfer, request, HModelSettings{}, backups.get());
    (result == 0 ? transfer.out : context.err) << request.m_message.English() << '\n';
    if (request.m_eIdentityRefusal == IdentityRefusal::MmsiAlreadySet)
        context.err << "Give --replace to change it.\n";
    ReportBackups(transfer, backups.get(), request, result);
    if (result != 0)
        return kExitFailure;
    std::ostringstream identity;
    (json ? WriteIdentityJson : WriteIdentityText)(identity, RadioIdentityOf(radioImage));
    context.out << identity.str() << std::flush;
    return context.out.good() ? kExitSuccess : kExitFailure;
}
