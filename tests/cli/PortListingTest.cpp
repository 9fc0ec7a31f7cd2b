// velmor-cli ports, in-process on a fake device tree: the real command would open this machine's
// ports.
#include "PortListing.h"
#include "FakePortTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace {

struct Listing {
    int exitCode;
    std::string out;
    std::string err;
};

Listing List(const HPortSource& source, const std::vector<std::string>& args = {})
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = ListPorts({args, out, err}, source);
    return {exitCode, out.str(), err.str()};
}

class PortListingTest : public ::testing::Test {
protected:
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
    EXPECT_NE(listing.out.find(R"("problem": "console",
      "reason": "/dev/ttyS0: the system console",)"),
              std::string::npos)
        << listing.out;
    EXPECT_EQ(listing.out.front(), '{');
}

TEST_F(PortListingTest, NothingToListAndWrongArguments)
{
    FakePortTree empty;
    EXPECT_EQ(List(empty).out, "No serial ports.\n");
    EXPECT_EQ(List(empty, {"--json"}).out, "{\n  \"ports\": []\n}\n");

    empty.RemoveDeviceList();
    const Listing unreadable = List(empty);
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos);

    const Listing wrong = List(tree, {"--json", "--json"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "velmor-cli ports: unexpected argument '--json'\n");
    EXPECT_EQ(wrong.out, "");
}

}  // namespace
