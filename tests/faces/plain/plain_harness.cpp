#include "plain_harness.hpp"

#include <unistd.h>

namespace kalvenkuru::testing {

PlainHarness::PlainHarness(std::string_view input, PlainSettings settings)
    : input_(std::tmpfile()), output_(std::tmpfile()) {
    std::fwrite(input.data(), 1, input.size(), input_);
    std::fflush(input_);
    std::rewind(input_);
    device_ = std::make_unique<PlainDevice>(fileno(input_), fileno(output_), settings);
}

PlainHarness::~PlainHarness() {
    device_.reset();
    std::fclose(input_);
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
