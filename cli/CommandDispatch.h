#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class HLineSource;

// velmor-cli as a whole, for its main and for tests: takes -v and --ini FILE wherever they stand,
// prints the usage (of one command with COMMAND --help) or the version, reads the settings of
// Velmor.ini in the program folder (or of FILE), runs the command, and makes sure that everything
// it printed reached its output: "cannot write output: REASON" and the command's failure code
// otherwise. The reason is known when out writes through a DescriptorOutput. Gives the exit code.
int RunVelmorCli(std::vector<std::string> words, std::ostream& out, std::ostream& err, HLineSource& lines);
