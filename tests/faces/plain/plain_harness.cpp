#include "plain_harness.hpp"

#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kalvenkuru::testing {

PlainHarness::PlainHarness(std::string_view input, PlainSettings settings, bool typed_late) : output_(std::tmpfile()) {
    if (typed_late) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        late_input_ = ends[0];
        typist_ = std::thread([text = std::string(input), to = ends[1]] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            [[maybe_unused]] const auto wrote = ::write(to, text.data(), text.size());
            close(to);
        });
        device_ = std::make_unique<PlainDevice>(late_input_, fileno(output_), settings);
        return;
    }
    input_ = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), input_);
    std::fflush(input_);
    std::rewind(input_);
    device_ = std::make_unique<PlainDevice>(fileno(input_), fileno(output_), settings);
}

PlainHarness::~PlainHarness() {
    device_.reset();
    if (typist_.joinable()) typist_.join();
    if (late_input_ >= 0) close(late_input_);
    if (input_) std::fclose(input_);
    std::fclose(output_);
}

std::string PlainHarness::output() const {
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t got = pread(fileno(output_), buffer, sizeof buffer, at);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

}  // namespace kalvenkuru::testing
