// velmor-cli: the command-line tool (CommandDispatch.h).

#include "CommandDispatch.h"
#include "DescriptorOutput.h"
#include "HByteStream.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Standard output through a buffer that keeps the reason should a write fail.
    DescriptorOutput output(STDOUT_FILENO);
    std::streambuf* const standard = std::cout.rdbuf(&output);
    const int exitCode = RunVelmorCli({argv + 1, argv + argc}, std::cout, std::cerr, TerminalLineSource());
    std::cout.rdbuf(standard);
    return exitCode;
}
