// velmor-radio-sim: a simulated radio with its programming cable on a pseudo-terminal.
#include "CloneRadio.h"
#include "ProgramVersion.h"
#include "PseudoTerminal.h"
#include "SessionLoop.h"
#include "SimOptions.h"
#include "SimSession.h"

#include <iostream>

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

    PseudoTerminal line;
    if (!line.Open(error))
        return Fail(error);
    std::cout << line.SlavePath() << std::endl;  // the first line, flushed: callers wait for it

    CloneRadio radio(image, options.radio);
    const LineSettings settings{options.echo, options.baud, std::chrono::seconds(options.timeLimitSeconds)};
    const LoopEnd end = RunSessionLoop(line, radio, settings);
    std::cerr << "velmor-radio-sim: " << EndText(end) << ": " << radio.Summary() << '\n';

    const int status = FinishSimSession(radio, options, error);
    return status == kSimExitSetupError ? Fail(error) : status;
}
