// velmor-cli ports, in-process on a fake device tree: the real command would open this machine's
// ports.
#include "CommandTable.h"
#include "FakePortTree.h"
#include "IniFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace {

// The exit code and both streams captured from one run of the command.
struct Listing {
    int exitCode;
    std::string out;
    std::string err;
};

// The command on the tree, with Velmor.ini holding the text.
Listing List(FakePortTree& tree, const std::vector<std::string>& args = {}, const std::string& ini = "")
{
    std::ostringstream out;
    std::ostringstream err;
    // The arguments, both streams, the parsed settings and the fake tree go in as one braced
    // struct, so the command reads no real device and no real settings file.
    const int exitCode = RunPortsCommand({args, out, err, IniFile::Parse(ini), tree});
    return {exitCode, out.str(), err.str()};
}

class PortListingTest : public ::testing::Test {
protected:
    // Four ports, one for each state the listing shows. ttyS0 is the console, ttyUSB0 has a
    // product text only, ttyUSB1 fails to open with EACCES and belongs to group dialout, and
    // ttyACM0 has neither vendor nor product text.
    void SetUp() override
    {
        tree.AddUart("ttyS0");
        tree.SetConsole("ttyS0");
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
        tree.SetOpenResult("/dev/ttyUSB1", EACCES);
        tree.SetAccessGroup("/dev/ttyUSB1", "dialout");
        tree.AddUsbAdapter("ttyACM0", "", "");
    }

    FakePortTree tree;
};

TEST_F(PortListingTest, OneLinePerPortThenTheRemedies)
{
    const Listing listing = List(tree);
    EXPECT_EQ(listing.exitCode, 0);
    // Rows are in COM-number order and the columns are padded so they line up. A port without text
    // is described as serial port, and vendor and product are joined by a space. After the blank
    // line only the permission problem gets a remedy line, naming the group from the tree.
    EXPECT_EQ(listing.out,
              "COM1   /dev/ttyS0    unusable  console     serial port\n"
              "COM33  /dev/ttyUSB0  cable     -           KTU-42 USB Serial\n"
              "COM34  /dev/ttyUSB1  unusable  permission  FTDI FT232R USB UART\n"
              "COM65  /dev/ttyACM0  present   -           serial port\n"
              "\n"
              "/dev/ttyUSB1: permission denied, you are not in group dialout; to join it, run sudo usermod -aG "
              "dialout $USER and log out and in again\n");
    EXPECT_EQ(listing.err, "");
}

TEST_F(PortListingTest, JsonForScripts)
{
    // Every port object carries every field, with empty strings where there is no problem. The
    // search text includes the indentation, so it also fixes how deep each port object sits.
    const Listing listing = List(tree, {"--json"});
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_NE(listing.out.find(R"({
      "number": 33,
      "name": "COM33",
      "device": "/dev/ttyUSB0",
      "kind": "cable",
      "problem": "",
      "reason": "",
      "description": "KTU-42 USB Serial"
    })"),
              std::string::npos)
        << listing.out;
    // The console's reason begins with the device path, as the remedy lines of the plain listing
    // do.
    EXPECT_NE(listing.out.find(R"("problem": "console",
      "reason": "/dev/ttyS0: the system console",)"),
              std::string::npos)
        << listing.out;
    // Nothing is printed ahead of the JSON object.
    EXPECT_EQ(listing.out.front(), '{');
}

// The port map of Velmor.ini gives its devices their numbers, as in the desktop program; a port
// that another program holds is named busy with that program.
TEST_F(PortListingTest, ThePortMapOfTheSettingsAndTheProgramsThatHoldAPort)
{
    // /dev/pts/3 gets a device number and opens without error, so the COM5 entry of the port map
    // lists it as present. Process 4242 holding ttyACM0 turns that port from present into busy,
    // with its own remedy line.
    tree.SetDeviceNumber("/dev/pts/3", 136, 3);
    tree.SetOpenResult("/dev/pts/3", 0);
    tree.AddHolder(4242, "cat", "/dev/ttyACM0");
    const Listing listing = List(tree, {}, "[PortMap]\nCOM5=/dev/pts/3\n");
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.out,
              "COM1   /dev/ttyS0    unusable  console     serial port\n"
              "COM5   /dev/pts/3    present   -           pseudo-terminal\n"
              "COM33  /dev/ttyUSB0  cable     -           KTU-42 USB Serial\n"
              "COM34  /dev/ttyUSB1  unusable  permission  FTDI FT232R USB UART\n"
              "COM65  /dev/ttyACM0  unusable  busy        serial port\n"
              "\n"
              "/dev/ttyUSB1: permission denied, you are not in group dialout; to join it, run sudo usermod -aG "
              "dialout $USER and log out and in again\n"
              "/dev/ttyACM0: busy, cat (PID 4242) holds it; close that program and try again\n");
    // The JSON reason carries the same text as the plain remedy line.
    EXPECT_NE(
        List(tree, {"--json"})
            .out.find(R"("reason": "/dev/ttyACM0: busy, cat (PID 4242) holds it; close that program and try again",)"),
        std::string::npos);
}

TEST_F(PortListingTest, NothingToListAndWrongArguments)
{
    FakePortTree empty;
    // With no ports the plain listing prints a sentence, while JSON still prints the object with
    // an empty array, so a script can parse both.
    EXPECT_EQ(List(empty).out, "No serial ports.\n");
    EXPECT_EQ(List(empty, {"--json"}).out, "{\n  \"ports\": []\n}\n");

    // A device list that cannot be read is an error with exit 1, not an empty listing.
    empty.RemoveDeviceList();
    const Listing unreadable = List(empty);
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos);

    // A repeated option is a usage error with exit 2, and nothing is printed to standard output.
    const Listing wrong = List(tree, {"--json", "--json"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "velmor-cli ports: unexpected argument '--json'\n");
    EXPECT_EQ(wrong.out, "");
}

}  // namespace
