// velmor-radio-sim: simulated radios with their programming cables on pseudo-terminals.
#include "CloneRadio.h"
#include "ProgramVersion.h"
#include "PseudoTerminal.h"
#include "SessionLoop.h"
#include "SimOptions.h"
#include "SimSession.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

int Fail(const std::string& message)
{
    std::cerr << "velmor-radio-sim: " << message << '\n';
    return kSimExitSetupError;
}

const char* EndText(LoopEnd end)
{
    switch (end) {
    case LoopEnd::SessionOver:
        return "session over";
    case LoopEnd::TimeLimit:
        return "time limit reached";
    case LoopEnd::LineFailed:
        return "the line failed";
    }
    return "";
}

// Where radio K (from 1) of several saves its image: the file with -K before its extension.
std::string SavePathOf(const std::string& path, int radio, int count)
{
    if (path.empty() || count == 1)
        return path;
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + "-" + std::to_string(radio) + file.extension().string()))
        .string();
}

// One radio's session on its terminal, to its end; its exit status. Several radios name their
// terminal in what they report.
int RunRadio(const PseudoTerminal& line, const RadioImage& image, SimOptions options, int radio)
{
    options.savePath = SavePathOf(options.savePath, radio, options.count);
    const std::string name = "velmor-radio-sim: " + (options.count > 1 ? line.SlavePath() + ": " : std::string());
    CloneRadio clone(image, options.radio);
    const LineSettings settings{options.echo, options.baud, std::chrono::seconds(options.timeLimitSeconds)};
    const LoopEnd end = RunSessionLoop(line, clone, settings);
    std::cerr << name + EndText(end) + ": " + clone.Summary() + "\n";

    std::string error;
    const int status = FinishSimSession(clone, options, error);
    if (status == kSimExitSetupError)
        std::cerr << name + error + "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error))
        return Fail(error);
    if (options.showHelp) {
        std::cout << SimUsageText();
        return kSimExitComplete;
    }
    if (options.showVersion) {
        std::cout << VersionLine("velmor-radio-sim");
        return kSimExitComplete;
    }
    RadioImage image{};
    if (!PrepareSimImage(options, image, error))
        return Fail(error);

    std::vector<std::unique_ptr<PseudoTerminal>> lines;
    std::string paths;
    for (int radio = 0; radio < options.count; ++radio) {
        lines.push_back(std::make_unique<PseudoTerminal>());
        if (!lines.back()->Open(error))
            return Fail(error);
        paths += lines.back()->SlavePath() + '\n';
    }
    std::cout << paths << std::flush;  // the first lines, at once: callers wait for them

    std::vector<int> statuses(lines.size(), kSimExitComplete);
    {
        std::vector<std::jthread> radios;
        for (std::size_t radio = 0; radio < lines.size(); ++radio) {
            radios.emplace_back(
                [&, radio] { statuses[radio] = RunRadio(*lines[radio], image, options, static_cast<int>(radio) + 1); });
        }
    }
    // A set-up error (a save that failed) outweighs a failed session, which outweighs success.
    return *std::max_element(statuses.begin(), statuses.end());
}
