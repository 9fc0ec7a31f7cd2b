/*
 * Tests how HComPortList turns the devices of a FakePortTree, and an optional HPortMap, into
 * numbered COM entries. Each test builds its own tree, calls Discover, and checks names, port
 * kinds, descriptions and refusals, while OpenedDevices shows which devices were tried. In these
 * tests ttySn becomes COM n+1, ttyUSBn COM 33+n and ttyACMn COM 65+n, and port map entries take
 * their numbers first. The last test checks the text of each refusal on its own, without a list.
 */
#include "HComPortList.h"
#include "DeviceHolder.h"
#include "FakePortTree.h"
#include "TestLine.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Names = std::vector<std::string>;

// Names in the order Entries holds them.
Names NamesOf(const HComPortList& ports)
{
    Names names;
    for (const HComPortEntry& entry : ports.Entries())
        names.push_back(entry.name);
    return names;
}

// Added out of order, yet the expected names are sorted by number: ttyS0, ttyS1, ttyS9, ttyUSB0
// and ttyACM2 give COM1, COM2, COM10, COM33 and COM67.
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
    // COM0 and COM3 have no device behind them.
    EXPECT_EQ(ports.GetPortKind(0), kPortKindUnusable);
    EXPECT_EQ(ports.GetPortKind(3), kPortKindUnusable);
}

TEST(HComPortListTest, TheCableIsKnownByAnyOfItsDevicesNames)
{
    // Each case puts the cable's name in one place only; the last writes KTU 42 without the hyphen
    // and is a plain port.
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
        // An empty by-id name means no link is made.
        if (*c.byIdName)
            tree.AddByIdName(c.byIdName, "ttyUSB1");
        HComPortList ports(tree, HPortMap());
        ASSERT_EQ(ports.Discover(), 1) << c.where;
        // ttyUSB1 is COM34 in each fresh tree.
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
    // Manufacturer and product are joined by a space; with no strings the by-id name is used, and
    // a UART gets a fixed text.
    EXPECT_EQ(ports.Find(33)->description, "Velmor Marine KTU-42 USB Serial");
    EXPECT_EQ(ports.Find(34)->description, "usb-0403_6001-if00-port0");
    EXPECT_EQ(ports.Find(1)->description, "serial port");
}

// One port per kind of refusal: the console ttyS0 at COM1, the busy ttyS1 at COM2, the denied
// ttyUSB0 at COM33 with its group, and ttyUSB1 at COM34, which opens.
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
    EXPECT_EQ(ports.Find(1)->refusal.problem, PortProblem::SystemConsole);
    EXPECT_EQ(ports.Find(2)->refusal.problem, PortProblem::Busy);
    EXPECT_EQ(ports.Find(33)->refusal.problem, PortProblem::NoPermission);
    EXPECT_EQ(ports.Find(33)->refusal.accessGroup, "dialout");
    for (const int number : {1, 2, 33})
        EXPECT_EQ(ports.GetPortKind(number), kPortKindUnusable) << number;
    EXPECT_EQ(ports.GetPortKind(34), kPortKindPresent);
    // The console at COM1 comes first in the list but is passed over for the busy COM2.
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
    // Open results are keyed by the exact path string, so the map's paths need results of their
    // own.
    tree.SetOpenResult("/dev/serial/by-id/usb-KTU-42_Serial-if00-port0", 0);
    tree.SetOpenResult("/dev/ttyUSB1", 0);
    HComPortList ports(tree, portMap);

    // ttyS0 lost its number to the entry; both adapters are listed under their entries only.
    ASSERT_EQ(ports.Discover(), 3);
    // COM7 is listed although its path leads nowhere, and is refused as NoSuchDevice.
    EXPECT_EQ(NamesOf(ports), (Names{"COM1", "COM7", "COM200"}));
    // A cable by the KTU-42 in its by-id name and product.
    EXPECT_EQ(ports.GetPortKind(1), kPortKindCable);
    EXPECT_EQ(ports.Find(1)->description, "KTU-42 USB Serial");
    EXPECT_EQ(ports.Find(200)->description, "FTDI FT232R USB UART");
    EXPECT_EQ(ports.Find(7)->refusal.problem, PortProblem::NoSuchDevice);
    EXPECT_EQ(ports.GetPortKind(7), kPortKindUnusable);
}

// What Upload and Download say of a configured number that the list does not offer.
TEST(HComPortListTest, WhyANumberCannotBeUsed)
{
    FakePortTree tree;
    tree.AddUart("ttyS0");
    tree.SetConsole("ttyS0");
    tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
    HComPortList ports(tree, HPortMap());
    ports.Discover();
    // An empty text means the number is usable; COM2 is judged by /dev/ttyS1 even though the tree
    // has no such device.
    EXPECT_EQ(ports.WhyUnusable(33).English(), "");
    EXPECT_EQ(ports.WhyUnusable(1).English(), "/dev/ttyS0: the system console");
    EXPECT_EQ(ports.WhyUnusable(2).English(), "/dev/ttyS1: no such device");
    EXPECT_EQ(ports.WhyUnusable(100).English(), "COM100 names no device");
}

TEST(HComPortListTest, AtMostSixtyFourPortsTheLowestNumbers)
{
    FakePortTree tree;
    // 32 UARTs take COM1 to COM32 and 32 adapters COM33 to COM64; ttyACM0 would be COM65, the 65th
    // port, and is dropped.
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
    // -1 marks the unreadable list, and the port map's COM5 is not listed either.
    EXPECT_EQ(ports.Discover(), -1);
    EXPECT_EQ(ports.Count(), -1);
    EXPECT_TRUE(ports.Entries().empty());
    EXPECT_EQ(ports.GetPortKind(5), kPortKindUnusable);
    EXPECT_EQ(ports.WhyUnusable(5).English(), "");  // nothing to judge by: the transfer's own open decides
}

// A console is known by its device, whatever name leads to it, and is never opened: the kernel's
// console by its own name or a link, /dev/console, the controlling terminal /dev/tty and the
// virtual terminals.
TEST(HComPortListTest, EveryNameOfAConsoleIsLeftOutUnopened)
{
    FakePortTree tree;
    tree.AddUart("ttyS0");
    tree.SetConsole("ttyS0");
    tree.AddByIdName("pci-serial-console", "ttyS0");
    tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
    // Device numbers for the console names, with no sysfs folder behind them.
    tree.SetDeviceNumber("/dev/console", 5, 1);
    tree.SetDeviceNumber("/dev/tty", 5, 0);
    tree.SetDeviceNumber("/dev/tty0", 4, 0);
    tree.SetDeviceNumber("/dev/tty1", 4, 1);
    const HPortMap portMap = HPortMap::FromEntries({
        {"COM2", "/dev/console"},
        {"COM3", "/dev/tty"},
        {"COM4", "/dev/tty0"},
        {"COM5", "/dev/tty1"},
        {"COM6", "/dev/serial/by-id/pci-serial-console"},
    });
    // With an open result of 0 on every path, nothing but the console check keeps them from being
    // offered.
    for (const auto& [number, path] : portMap.Entries())
        tree.SetOpenResult(path, 0);  // each would open
    HComPortList ports(tree, portMap);

    // ttyS0 keeps only the number of the entry that names it.
    ASSERT_EQ(ports.Discover(), 6);
    // The six are the five map entries and ttyUSB0 at COM33, and each entry is refused as the
    // console.
    for (const int number : {2, 3, 4, 5, 6}) {
        EXPECT_EQ(ports.Find(number)->refusal.problem, PortProblem::SystemConsole) << number;
        EXPECT_EQ(ports.GetPortKind(number), kPortKindUnusable) << number;
    }
    EXPECT_EQ(ports.Find(3)->ProblemLine(), "/dev/tty: the system console");
    EXPECT_EQ(ports.GetPortKind(33), kPortKindCable);
    EXPECT_EQ(tree.OpenedDevices(), Names{"/dev/ttyUSB0"});
}

// Another program that holds a port open without any lock (cat, a terminal program) keeps it: the
// port is left out unopened, and the programs are named, whichever name they opened it by.
TEST(HComPortListTest, AHeldPortIsBusyAndNamesItsHolders)
{
    FakePortTree tree;
    tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
    tree.AddByIdName("usb-KTU-42_Serial-if00-port0", "ttyUSB0");
    tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
    // 4242 holds the kernel name and 4243 the by-id link to it; 4244 holds a path that only begins
    // like ttyUSB1 and must not count.
    tree.AddHolder(4242, "cat", "/dev/ttyUSB0");
    tree.AddHolder(4243, "minicom", "/dev/serial/by-id/usb-KTU-42_Serial-if00-port0");
    tree.AddHolder(4244, "getty", "/dev/ttyUSB1-not-this-one");
    HComPortList ports(tree, HPortMap());

    ASSERT_EQ(ports.Discover(), 2);
    EXPECT_EQ(ports.GetPortKind(33), kPortKindUnusable);
    EXPECT_EQ(ports.Find(33)->refusal.holders, (std::vector<PortHolder>{{4242, "cat"}, {4243, "minicom"}}));
    EXPECT_EQ(ports.Find(33)->ProblemLine(),
              "/dev/ttyUSB0: busy, cat (PID 4242) and minicom (PID 4243) hold it; close those programs and try again");
    EXPECT_EQ(ports.FirstFixableProblem(), ports.Find(33));
    EXPECT_EQ(ports.GetPortKind(34), kPortKindPresent);
    // The held ttyUSB0 is not opened; only ttyUSB1 is tried.
    EXPECT_EQ(tree.OpenedDevices(), Names{"/dev/ttyUSB1"});
}

// A real pseudo-terminal through the port map: offered while it is free, left out as busy while
// another program holds it, in exclusive mode or plainly open, and that program named.
TEST(HComPortListTest, APseudoTerminalIsOfferedUntilAnotherProgramHoldsIt)
{
    // A fresh pseudo-terminal and tree for each mode.
    for (const DeviceHolder::Mode mode : {DeviceHolder::Mode::Exclusive, DeviceHolder::Mode::Plain}) {
        TestLine line;
        ASSERT_TRUE(line.IsReady());
        FakePortTree tree;
        // Opens of this path, and the facts about it, come from the real machine.
        tree.UseRealOpen(line.DevicePath());
        HComPortList ports(tree, line.PortMap(12));

        ASSERT_EQ(ports.Discover(), 1);
        EXPECT_EQ(ports.GetPortKind(12), kPortKindPresent);
        EXPECT_EQ(ports.Find(12)->description, "pseudo-terminal");

        // The holder lives until the end of the pass, when its destructor releases and reaps the
        // child.
        const DeviceHolder holder(line.DevicePath(), mode);
        ASSERT_TRUE(holder.IsHolding());
        // Discover on the same list again re-reads the device that is now held.
        ASSERT_EQ(ports.Discover(), 1);
        EXPECT_EQ(ports.GetPortKind(12), kPortKindUnusable);
        EXPECT_EQ(ports.Find(12)->refusal.problem, PortProblem::Busy);
        // The holder's PID and the name its child set with prctl.
        EXPECT_EQ(ports.Find(12)->refusal.holders, (std::vector<PortHolder>{{holder.Pid(), DeviceHolder::kName}}));
    }
}

// Each errno maps to a problem, its name and its line for /dev/ttyUSB0; ENOENT and ENXIO both read
// as missing, and EACCES names the group only when one is given.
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
        EXPECT_EQ((PortRefusal{problem, c.error, c.group}.Line("/dev/ttyUSB0")), c.line);
    }
    // 0 is no problem.
    EXPECT_EQ(ProblemOfOpenError(0), PortProblem::None);
    // One holder reads "that program"; several are joined with commas and a final "and", and read
    // "those programs".
    EXPECT_EQ((PortRefusal{PortProblem::Busy, EBUSY, "", {{7, "cat"}}}.Line("/dev/ttyUSB0")),
              "/dev/ttyUSB0: busy, cat (PID 7) holds it; close that program and try again");
    EXPECT_EQ(
        (PortRefusal{PortProblem::Busy, EBUSY, "", {{7, "cat"}, {8, "screen"}, {9, "minicom"}}}.Line("/dev/ttyS1")),
        "/dev/ttyS1: busy, cat (PID 7), screen (PID 8) and minicom (PID 9) hold it; close those programs and "
        "try again");
    // The command stands in a part of its own.
    std::vector<std::string> parts;
    // Three parts: the text before the command, the command, and the text after it.
    for (const ShownText& part : PortRefusal{PortProblem::NoPermission, EACCES, "uucp"}.Parts("/dev/ttyUSB0"))
        parts.push_back(part.English());
    EXPECT_EQ(parts,
              (std::vector<std::string>{"/dev/ttyUSB0: permission denied, you are not in group uucp; to join it, run",
                                        "sudo usermod -aG uucp $USER", "and log out and in again"}));
}

}  // namespace
