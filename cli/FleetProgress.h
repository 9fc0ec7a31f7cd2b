#pragma once

#include "FleetDownload.h"

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// Shows the radios of a fleet download while they run, one line each: the port, how far its
// download has come and what it does now, at the end its result message. On a terminal the lines
// are redrawn in place, each cut to the terminal's width (when known) so that none wraps; elsewhere
// a radio gets a line of its own whenever its status changes and at every tenth of its progress.
class FleetProgressLines : public HFleetObserver {
public:
    // width: the terminal's columns; 0 when unknown or not a terminal.
    FleetProgressLines(std::ostream& out, bool terminal, std::size_t width, const std::vector<std::string>& ports);

    void ShowStatus(std::size_t radio, const std::string& text) override;
    void SetProgressRange(std::size_t radio, int low, int high) override;
    void SetProgressPos(std::size_t radio, int position) override;
    void Finished(std::size_t radio, const FleetRadioResult& result) override;

private:
    struct RadioLine {
        std::string port;
        std::string status;
        int low = 0;
        int high = 0;
        int position = 0;
        int lastTenth = -1;
    };

    std::string Text(const RadioLine& line) const;
    // Shows the radio's line after a change (the caller holds the lock).
    void Show(const RadioLine& line);
    void Redraw();

    std::mutex m_lock;
    std::ostream& m_out;
    bool m_terminal;
    std::size_t m_width;
    std::size_t m_portWidth = 0;
    std::vector<RadioLine> m_lines;
    bool m_drawn = false;
};
