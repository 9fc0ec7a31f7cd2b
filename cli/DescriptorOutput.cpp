/*
 * Collects output in a fixed array and passes it to the descriptor with write() whenever the array
 * fills, on sync and on destruction, keeping the errno of the first failure for Error().
 */
#include "DescriptorOutput.h"

#include <cerrno>
#include <unistd.h>

DescriptorOutput::DescriptorOutput(int fd) : m_fd(fd)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorOutput::~DescriptorOutput()
{
    WriteOut();
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type character)
{
    if (!WriteOut())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int DescriptorOutput::sync()
{
    return WriteOut() ? 0 : -1;
}

// Once a write has failed nothing more is written: the output is incomplete either way.
bool DescriptorOutput::WriteOut()
{
    const char* next = pbase();
    while (m_error == 0 && next < pptr()) {
        // write may take fewer bytes than asked, so it loops on; EINTR retries, and a zero return
        // counts as EIO so the loop cannot spin forever.
        const ssize_t written = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written == 0)
            m_error = EIO;
        else if (errno != EINTR)
            m_error = errno;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}
