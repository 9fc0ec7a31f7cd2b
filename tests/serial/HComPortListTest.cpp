#include "HComPortList.h"
#include "ExclusiveHolder.h"
#include "FakePortTree.h"
#include "TestLine.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const HComPortList& ports)
{
    Names names;
    for (const HComPortEntry& entry : ports.Entries())
        names.push_back(entry.name);
    return names;
}

TEST(HComPortListTest, PortsAreListedInNumberOrder)
{
    FakePortTree tree;
    tree.AddUart("ttyS9");
    tree.AddUsbAdapter("ttyUSB0", "Velmor Marine", "KTU-42 USB Serial");
    tree.AddUart("ttyS1");
    tree.AddUart("ttyS0");
    tree.AddUsbAdapter("ttyACM2", "", "CDC Modem");
    HComPortList ports(tree, HPortMap());

    EXPECT_EQ(ports.Discover(), 5);
    EXPECT_EQ(NamesOf(ports), (Names{"COM1", "COM2", "COM10", "COM33", "COM67"}));
    EXPECT_EQ(ports.Find(10)->devicePath, "/dev/ttyS9");
    // The cable's mark on COM33's device marks no other port.
    EXPECT_EQ(ports.GetPortKind(33), kPortKindCable);
    for (const int number : {1, 2, 10, 67})
        EXPECT_EQ(ports.GetPortKind(number), kPortKindPresent) << number;
    EXPECT_EQ(ports.GetPortKind(0), kPortKindUnusable);
    EXPECT_EQ(ports.GetPortKind(3), kPortKindUnusable);
}

TEST(HComPortListTest, TheCableIsKnownByAnyOfItsDevicesNames)
{
    const struct {
        const char* where;
        const char* manufacturer;
        const char* product;
        const char* interfaceName;
        const char* byIdName;
        int kind;
    } cases[] = {
        {"product", "FTDI", "KTU-42 USB Serial", "", "", kPortKindCable},
        {"maker, any case", "ktu-42 cable", "USB Serial", "", "", kPortKindCable},
        {"interface", "FTDI", "Dual RS232", "Ktu-42 Port", "", kPortKindCable},
        {"by-id name", "", "", "", "usb-KTU-42_A1B2-if00-port0", kPortKindCable},
        {"none of them", "FTDI", "FT232R USB UART", "KTU 42", "usb-FTDI_FT232R-if00-port0", kPortKindPresent},
    };
    for (const auto& c : cases) {
        FakePortTree tree;
        tree.AddUsbAdapter("ttyUSB1", c.manufacturer, c.product, c.interfaceName);
        if (*c.byIdName)
            tree.AddByIdName(c.byIdName, "ttyUSB1");
        HComPortList ports(tree, HPortMap());
        ASSERT_EQ(ports.Discover(), 1) << c.where;
        EXPECT_EQ(ports.GetPortKind(34), c.kind) << c.where;
    }
}

TEST(HComPortListTest, DescriptionsComeFromTheDevice)
{
    FakePortTree tree;
    tree.AddUsbAdapter("ttyUSB0", "Velmor Marine", "KTU-42 USB Serial", "KTU-42 USB Serial");
    tree.AddUsbAdapter("ttyUSB1", "", "", "");
    tree.AddByIdName("usb-0403_6001-if00-port0", "ttyUSB1");
    tree.AddUart("ttyS0");
    HComPortList ports(tree, HPortMap());
    ports.Discover();
    EXPECT_EQ(ports.Find(33)->description, "Velmor Marine KTU-42 USB Serial");
    EXPECT_EQ(ports.Find(34)->description, "usb-0403_6001-if00-port0");
    EXPECT_EQ(ports.Find(1)->description, "serial port");
}

TEST(HComPortListTest, OnlyDevicesThatExistAndOpenAreUsable)
{
    FakePortTree tree;
    tree.AddVirtualTty("tty1");
    tree.AddPlaceholderUart("ttyS3");
    tree.AddUart("ttyS0");
    tree.SetConsole("ttyS0");
    tree.AddUart("ttyS1");
    tree.SetOpenResult("/dev/ttyS1", EBUSY);
    tree.AddUsbAdapter("ttyUSB0", "FTDI", "FT232R USB UART");
    tree.SetOpenResult("/dev/ttyUSB0", EACCES);
    tree.SetAccessGroup("/dev/ttyUSB0", "dialout");
    tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
    HComPortList ports(tree, HPortMap());

    ASSERT_EQ(ports.Discover(), 4);  // no device behind tty1 and ttyS3: not listed at all
    EXPECT_EQ(NamesOf(ports), (Names{"COM1", "COM2", "COM33", "COM34"}));
    EXPECT_EQ(ports.Find(1)->problem, PortProblem::SystemConsole);
    EXPECT_EQ(ports.Find(2)->problem, PortProblem::Busy);
    EXPECT_EQ(ports.Find(33)->problem, PortProblem::NoPermission);
    EXPECT_EQ(ports.Find(33)->accessGroup, "dialout");
    for (const int number : {1, 2, 33})
        EXPECT_EQ(ports.GetPortKind(number), kPortKindUnusable) << number;
    EXPECT_EQ(ports.GetPortKind(34), kPortKindPresent);
    EXPECT_EQ(ports.FirstFixableProblem(), ports.Find(2));
    // The console is never opened.
    EXPECT_EQ(tree.OpenedDevices(), (Names{"/dev/ttyS1", "/dev/ttyUSB0", "/dev/ttyUSB1"}));
}

TEST(HComPortListTest, PortMapEntriesTakeTheirNumbersFirst)
{
    FakePortTree tree;
    tree.AddUart("ttyS0");
    tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
    tree.AddByIdName("usb-KTU-42_Serial-if00-port0", "ttyUSB0");
    tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
    const HPortMap portMap = HPortMap::FromEntries({
        {"COM1", "/dev/serial/by-id/usb-KTU-42_Serial-if00-port0"},
        {"COM200", "/dev/ttyUSB1"},
        {"COM7", "/dev/nothing-here"},
    });
    tree.SetOpenResult("/dev/serial/by-id/usb-KTU-42_Serial-if00-port0", 0);
    tree.SetOpenResult("/dev/ttyUSB1", 0);
    HComPortList ports(tree, portMap);

    // ttyS0 lost its number to the entry; both adapters are listed under their entries only.
    ASSERT_EQ(ports.Discover(), 3);
    EXPECT_EQ(NamesOf(ports), (Names{"COM1", "COM7", "COM200"}));
    EXPECT_EQ(ports.GetPortKind(1), kPortKindCable);
    EXPECT_EQ(ports.Find(1)->description, "KTU-42 USB Serial");
    EXPECT_EQ(ports.Find(200)->description, "FTDI FT232R USB UART");
    EXPECT_EQ(ports.Find(7)->problem, PortProblem::NoSuchDevice);
    EXPECT_EQ(ports.GetPortKind(7), kPortKindUnusable);
}

TEST(HComPortListTest, AtMostSixtyFourPortsTheLowestNumbers)
{
    FakePortTree tree;
    for (int i = 0; i < 32; ++i) {
        tree.AddUart("ttyS" + std::to_string(i));
        tree.AddUsbAdapter("ttyUSB" + std::to_string(i), "", "");
    }
    tree.AddUsbAdapter("ttyACM0", "", "");
    HComPortList ports(tree, HPortMap());
    EXPECT_EQ(ports.Discover(), HComPortList::kMaxEntries);
    EXPECT_EQ(ports.Entries().back().name, "COM64");
    EXPECT_EQ(ports.GetPortKind(65), kPortKindUnusable);
}

TEST(HComPortListTest, AnUnreadableDeviceListListsNothing)
{
    FakePortTree tree;
    tree.AddUart("ttyS0");
    tree.RemoveDeviceList();
    HComPortList ports(tree, HPortMap::FromEntries({{"COM5", "/dev/pts/0"}}));
    EXPECT_EQ(ports.Discover(), -1);
    EXPECT_EQ(ports.Count(), -1);
    EXPECT_TRUE(ports.Entries().empty());
    EXPECT_EQ(ports.GetPortKind(5), kPortKindUnusable);
}

// A real pseudo-terminal through the port map: offered while it is free, left out as busy while
// another program holds it exclusively.
TEST(HComPortListTest, APseudoTerminalIsOfferedUntilAnotherProgramHoldsIt)
{
    TestLine line;
    ASSERT_TRUE(line.IsReady());
    FakePortTree tree;
    tree.UseRealOpen(line.DevicePath());
    HComPortList ports(tree, line.PortMap(12));

    ASSERT_EQ(ports.Discover(), 1);
    EXPECT_EQ(ports.GetPortKind(12), kPortKindPresent);
    EXPECT_EQ(ports.Find(12)->description, "pseudo-terminal");

    const ExclusiveHolder holder(line.DevicePath());
    ASSERT_TRUE(holder.IsHolding());
    ASSERT_EQ(ports.Discover(), 1);
    EXPECT_EQ(ports.GetPortKind(12), kPortKindUnusable);
    EXPECT_EQ(ports.Find(12)->problem, PortProblem::Busy);
}

TEST(PortProblemTest, EachProblemHasItsLine)
{
    const struct {
        int error;
        const char* group;
        const char* name;
        const char* line;
    } cases[] = {
        {ENOENT, "", "missing", "/dev/ttyUSB0: no such device"},
        {ENXIO, "", "missing", "/dev/ttyUSB0: no such device"},
        {EACCES, "dialout", "permission",
         "/dev/ttyUSB0: permission denied, you are not in group dialout; to join it, run sudo usermod "
         "-aG dialout $USER and log out and in again"},
        {EACCES, "", "permission", "/dev/ttyUSB0: permission denied"},
        {EBUSY, "", "busy",
         "/dev/ttyUSB0: busy, another program holds it (often ModemManager probing a new adapter); close that "
         "program or wait a moment and try again"},
        {ENOTTY, "", "not-a-tty", "/dev/ttyUSB0: not a serial port"},
        {EIO, "", "error", "/dev/ttyUSB0: Input/output error"},
    };
    for (const auto& c : cases) {
        const PortProblem problem = ProblemOfOpenError(c.error);
        EXPECT_STREQ(PortProblemName(problem), c.name) << c.error;
        EXPECT_EQ(PortProblemLine("/dev/ttyUSB0", problem, c.error, c.group), c.line);
    }
    EXPECT_EQ(ProblemOfOpenError(0), PortProblem::None);
    // The command stands in a part of its own.
    EXPECT_EQ(PortProblemParts("/dev/ttyUSB0", PortProblem::NoPermission, EACCES, "uucp"),
              (std::vector<std::string>{"/dev/ttyUSB0: permission denied, you are not in group uucp; to join it, run",
                                        "sudo usermod -aG uucp $USER", "and log out and in again"}));
}

}  // namespace
