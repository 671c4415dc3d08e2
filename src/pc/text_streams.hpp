// Standard input and output as a face of lines uses them: bytes in, bytes
// out, and the requests from outside to stop (Ctrl-C, a hang-up, a closed
// console), which end the input. Each operating system's services give their
// own, from open_text_streams().
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace kalvenkuru {

class TextStreams {
public:
    virtual ~TextStreams() = default;

    // Waits until the input has bytes to read or has ended, a stop request
    // comes or the reader of the output goes: false on the stop or the
    // reader gone. No time is spent waiting.
    virtual bool wait_for_input() = 0;
    // Whether the input has bytes to read without waiting.
    virtual bool input_ready() = 0;
    // Reads what the input has, at most `count` bytes: 0 at its end, nothing
    // when no bytes are there yet after all.
    virtual std::optional<std::size_t> read(char* bytes, std::size_t count) = 0;

    // Writes all the bytes: 0, or the errno value of a failure (a full disk,
    // an output error). A reader gone away is none: it is told by
    // reader_gone(), and nothing more is written.
    virtual int write(std::string_view bytes) = 0;
    // No one reads the output any more (a pager quit, `| head`).
    virtual bool reader_gone() const = 0;

    // Sleeps; a stop request ends the sleep at once.
    virtual void sleep(double seconds) = 0;

    // The stop request that came (on POSIX the signal's number), or 0.
    virtual int stop_request() const = 0;
};

// The streams over these open files (file descriptors, not owned). They
// take the stop requests while they live; one at a time.
std::unique_ptr<TextStreams> open_text_streams(int input, int output);

}  // namespace kalvenkuru
