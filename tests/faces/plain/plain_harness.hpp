// A plain device whose standard input is a file of lines and whose standard
// output is a file read back as text.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "faces/plain/plain_device.hpp"

namespace kalvenkuru::testing {

class PlainHarness {
public:
    // With `typed_late`, the input comes through a pipe a moment after the
    // game starts, as a player types at the prompt; without, it is all there.
    explicit PlainHarness(std::string_view input, PlainSettings settings = {}, bool typed_late = false);
    ~PlainHarness();
    PlainHarness(const PlainHarness&) = delete;
    PlainHarness& operator=(const PlainHarness&) = delete;

    PlainDevice& device() { return *device_; }
    // Everything written so far.
    std::string output() const;

private:
    std::FILE* input_ = nullptr;
    int late_input_ = -1;
    std::thread typist_;
    std::FILE* output_;
    std::unique_ptr<PlainDevice> device_;
};

}  // namespace kalvenkuru::testing
