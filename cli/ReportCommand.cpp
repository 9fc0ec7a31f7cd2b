// velmor-cli report FILE [--product 62A|62B] [--pdf OUT]: the settings report of a settings file,
// as text on standard output (a form feed between two pages) or as a PDF file.

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "ReportPdfOutput.h"
#include "SettingsFileArgument.h"
#include "SettingsReport.h"

#include <memory>
#include <ostream>

namespace {

// Hands the pages to WriteReportPdfFile; on failure it writes a message naming the output file to
// err and returns kExitFailure, otherwise kExitSuccess.
int WritePdf(const CliContext& context, const std::string& output, const std::vector<ReportPage>& pages)
{
    if (const ImageFileResult written = WriteReportPdfFile(output, pages); !written.Ok()) {
        context.err << "velmor-cli report: " << ImageFileMessage(written, output) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

// Checks run in a fixed order: parse errors, a --pdf without a name, then a build without PDF
// output. The settings file is decoded only after that, so a report that cannot be written never
// reads the file. Every refusal writes its own message to err.
int RunReportCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--product", "--pdf"});
    if (!args.error.empty()) {
        context.err << "velmor-cli report: " << args.error << '\n';
        return kExitUsage;
    }
    const bool toPdf = args.Has("--pdf");
    // --pdf given with an empty value counts as a usage error, the same as a bad option.
    if (toPdf && args.Value("--pdf").empty()) {
        context.err << "velmor-cli report: --pdf needs the name of the PDF file\n";
        return kExitUsage;
    }
    // The arguments are well-formed here, so this ends with kExitFailure rather than kExitUsage.
    if (toPdf && !HasReportPdfOutput()) {
        context.err << "velmor-cli report: this velmor-cli was built without Qt and cannot write PDF files\n";
        return kExitFailure;
    }
    std::unique_ptr<HImageParams> params;
    // The helper has already told the user why on any other code, which is passed on unchanged.
    if (const int exitCode = DecodeSettingsFileArgument(args, "report", context, params); exitCode != kExitSuccess)
        return exitCode;

    // The decode step allowed exactly one positional, so front() is the settings file, and params
    // is set after its success.
    const std::vector<ReportPage> pages = BuildSettingsReport(params->Model(), args.positionals.front());
    if (toPdf)
        return WritePdf(context, args.Value("--pdf"), pages);
    context.out << ReportText(pages);
    return kExitSuccess;
}
