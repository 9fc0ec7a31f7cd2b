#pragma once

#include <array>
#include <streambuf>

// A stream buffer that writes to a file descriptor and keeps the reason of the first write that
// failed, which a stream alone forgets: "cannot write output: No space left on device".
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The errno value of the first failed write; 0 while every write succeeded.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    bool WriteOut();

    int m_fd;
    int m_error = 0;
    std::array<char, 4096> m_buffer{};
};
