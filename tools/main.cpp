// velmor-radio-sim: a simulated radio with its programming cable on a pseudo-terminal.
#include "CloneRadio.h"
#include "PseudoTerminal.h"
#include "SessionLoop.h"
#include "SimImage.h"
#include "SimOptions.h"

#include <cstdio>
#include <iostream>

namespace {

constexpr int kExitComplete = 0;
constexpr int kExitSessionFailed = 1;
constexpr int kExitSetupError = 2;

int Fail(const std::string& message)
{
    std::cerr << "velmor-radio-sim: " << message << '\n';
    return kExitSetupError;
}

bool PrepareImage(const SimOptions& options, RadioImage& image, std::string& error)
{
    image.fill(0xFF);
    if (!options.imagePath.empty() && !LoadSimImage(options.imagePath, image, error))
        return false;
    OverrideIdentity(image, options.productNumber, options.selectionFlag);
    return true;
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

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error))
        return Fail(error);
    if (options.showHelp) {
        std::cout << SimUsageText();
        return kExitComplete;
    }
    RadioImage image{};
    if (!PrepareImage(options, image, error))
        return Fail(error);

    PseudoTerminal line;
    if (!line.Open(error))
        return Fail(error);
    std::cout << line.SlavePath() << std::endl;  // the first line, flushed: callers wait for it

    CloneRadio radio(image, options.radio);
    const LineSettings settings{options.echo, options.baud, std::chrono::seconds(options.timeLimitSeconds)};
    const LoopEnd end = RunSessionLoop(line, radio, settings);
    std::cerr << "velmor-radio-sim: " << EndText(end) << ": " << radio.Summary() << '\n';

    if (radio.GetOutcome() != CloneRadio::Outcome::Complete)
        return kExitSessionFailed;
    if (radio.WriteSessionComplete() && !options.savePath.empty() &&
        !SaveSimImage(options.savePath, radio.Image(), error))
        return Fail(error);
    return kExitComplete;
}
