#pragma once

// The base of every event object handed to a worker-thread dialog. The class tag names the
// object's real class (0 a bare HEventData, 1 HCommRequest); a derived class sets it in its
// constructor. The destructor is virtual, so deleting through this base always runs the real
// class's destructor, whatever the tag says.
class HEventData {
public:
    static constexpr int kClassTagEventData = 0;
    static constexpr int kClassTagCommRequest = 1;

    HEventData() = default;
    virtual ~HEventData() = default;
    HEventData(const HEventData&) = default;
    HEventData& operator=(const HEventData&) = default;

    int m_nEvent = 0;
    int m_nClassTag = kClassTagEventData;
};
