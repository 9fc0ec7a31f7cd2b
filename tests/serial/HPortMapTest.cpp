/*
 * Checks how HPortMap turns a COM port number into a device path, and back. Port numbers 1 to 32
 * map to ttyS0 to ttyS31, 33 to 64 map to ttyUSB0 to ttyUSB31, and 65 to 96 map to ttyACM0 to
 * ttyACM31. Any higher number gets an empty path unless an entry names it. FromEntries entries
 * take precedence over these ranges. FixedPortNumberOf is the inverse of the fixed ranges and
 * gives 0 for any path outside them.
 */
#include "HPortMap.h"

#include <gtest/gtest.h>

namespace {

struct PortCase {
    unsigned portNumber;
    const char* devicePath;
};

TEST(HPortMapTest, FixedRangesNameTheDevices)
{
    const PortCase cases[] = {
        {1, "/dev/ttyS0"},
        {32, "/dev/ttyS31"},
        {33, "/dev/ttyUSB0"},
        {64, "/dev/ttyUSB31"},
        {65, "/dev/ttyACM0"},
        {96, "/dev/ttyACM31"},
        {97, ""},
        {256, ""},
    };
    const HPortMap map;
    for (const PortCase& c : cases)
        EXPECT_EQ(map.DevicePath(c.portNumber), c.devicePath) << "COM" << c.portNumber;
}

TEST(HPortMapTest, EntriesWinOverTheFixedRanges)
{
    // Keys are matched without regard to case, as "com200" shows. A key outside 1 to 256, a
    // malformed key or an empty device is ignored, so COM5 still falls back to ttyS4.
    const HPortMap map = HPortMap::FromEntries({
        {"COM3", "/dev/serial/by-id/usb-KTU-42-if00"},
        {"com200", "/dev/pts/7"},
        {"COM0", "/dev/ttyS9"},     // no such port number
        {"COM257", "/dev/ttyS9"},   // no such port number
        {"COM4x", "/dev/ttyS9"},    // not a port key
        {"Default", "/dev/ttyS9"},  // not a port key
        {"COM5", ""},               // no device
    });
    EXPECT_EQ(map.DevicePath(3), "/dev/serial/by-id/usb-KTU-42-if00");
    EXPECT_EQ(map.DevicePath(200), "/dev/pts/7");
    EXPECT_EQ(map.DevicePath(4), "/dev/ttyS3");
    EXPECT_EQ(map.DevicePath(5), "/dev/ttyS4");
    EXPECT_EQ(map.DevicePath(256), "");
}

TEST(HPortMapTest, DevicesOfTheFixedRangesHaveTheirNumbers)
{
    const PortCase cases[] = {
        {1, "/dev/ttyS0"},    {32, "/dev/ttyS31"},   {33, "/dev/ttyUSB0"}, {64, "/dev/ttyUSB31"},
        {65, "/dev/ttyACM0"}, {96, "/dev/ttyACM31"}, {0, "/dev/ttyS32"},   {0, "/dev/ttyUSB"},
        {0, "/dev/ttyS1x"},   {0, "/dev/ttyAMA0"},   {0, "/dev/pts/3"},
    };
    for (const PortCase& c : cases)
        EXPECT_EQ(HPortMap::FixedPortNumberOf(c.devicePath), c.portNumber) << c.devicePath;
}

}  // namespace
