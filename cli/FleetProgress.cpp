#include "FleetProgress.h"

#include "HCommObserver.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

FleetProgressLines::FleetProgressLines(std::ostream& out, bool terminal, std::size_t width,
                                       const std::vector<std::string>& ports)
    : m_out(out), m_terminal(terminal), m_width(width)
{
    for (const std::string& port : ports) {
        m_lines.emplace_back().port = port;
        m_portWidth = std::max(m_portWidth, port.size());
    }
}

void FleetProgressLines::ShowStatus(std::size_t radio, const std::string& text)
{
    const std::lock_guard guard(m_lock);
    m_lines[radio].status = text;
    Show(m_lines[radio]);
}

void FleetProgressLines::SetProgressRange(std::size_t radio, int low, int high)
{
    const std::lock_guard guard(m_lock);
    RadioLine& line = m_lines[radio];
    line.low = low;
    line.high = high;
    line.position = low;
    line.lastTenth = 0;  // the line of the status shows the start
}

void FleetProgressLines::SetProgressPos(std::size_t radio, int position)
{
    const std::lock_guard guard(m_lock);
    RadioLine& line = m_lines[radio];
    line.position = position;
    const int tenth = ProgressPercent(line.low, line.high, line.position) / 10;
    if (m_terminal || tenth != line.lastTenth) {
        line.lastTenth = tenth;
        Show(line);
    }
}

// The first line of the result: a port that could not be opened says why on a second line, which
// the table at the end shows.
void FleetProgressLines::Finished(std::size_t radio, const FleetRadioResult& result)
{
    const std::lock_guard guard(m_lock);
    const std::string message = result.message.English();
    m_lines[radio].status = message.substr(0, message.find('\n'));
    Show(m_lines[radio]);
}

std::string FleetProgressLines::Text(const RadioLine& line) const
{
    std::ostringstream text;
    text << std::left << std::setw(static_cast<int>(m_portWidth)) << line.port << "  " << std::right << std::setw(3)
         << ProgressPercent(line.low, line.high, line.position) << "%  " << line.status;
    std::string shown = text.str();
    if (m_width > 0 && shown.size() >= m_width)
        shown.resize(m_width - 1);
    return shown;
}

void FleetProgressLines::Show(const RadioLine& line)
{
    if (m_terminal)
        Redraw();
    else
        m_out << Text(line) << '\n' << std::flush;
}

// The cursor stays below the lines, so that whatever follows starts on a line of its own.
void FleetProgressLines::Redraw()
{
    if (m_drawn)
        m_out << "\x1b[" << m_lines.size() << 'A';
    for (const RadioLine& line : m_lines)
        m_out << '\r' << Text(line) << "\x1b[K\n";
    m_out << std::flush;
    m_drawn = true;
}
