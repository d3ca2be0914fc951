// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardOutput.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>

namespace {

// Collects small writes into 64 KiB blocks and remembers the first error for good: after it,
// nothing more is sent to the descriptor.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    int error() const { return error_; }

protected:
    // Called when the buffer is full. Draining first makes the room that c is then put into; an
    // eof for c means only drain, and not_eof turns it into a value that does not read as failure.
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        // A large piece (a block of rows) goes out as it is, without a copy into the buffer.
        if (size < static_cast<std::streamsize>(buffer_.size()) / 2)
            return std::streambuf::xsputn(text, size);
        // What is already buffered must go out before this piece, or the output would change its
        // order. Pieces of 32768 bytes or more come here.
        if (!drain() || !writeAll(text, static_cast<std::size_t>(size)))
            return 0;
        return size;
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        // The pointers are reset before the write, which still reads the old bytes from buffer_.
        // If it fails, those bytes are dropped, not kept for another try.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return writeAll(buffer_.data(), size);
    }

    bool writeAll(const char* text, std::size_t size)
    {
        if (error_ != 0)
            return false;
        while (size > 0) {
            // The system may take only part: of 100 bytes with 60 written, the loop goes on with
            // the last 40. A call interrupted by a signal is repeated and is no error.
            const ssize_t written = ::write(descriptor_, text, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                error_ = errno;
                return false;
            }
            text += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

DescriptorBuffer& Buffer()
{
    static DescriptorBuffer buffer(STDOUT_FILENO);
    return buffer;
}

}  // namespace

std::ostream& StandardOutput()
{
    // Neither the stream nor its buffer flushes when destroyed, so the last rows reach the
    // descriptor only if the caller flushes.
    static std::ostream stream(&Buffer());
    return stream;
}

int StandardOutputError()
{
    return Buffer().error();
}
