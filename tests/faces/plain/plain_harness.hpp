// A plain device whose standard input is a file of lines and whose standard
// output is a file read back as text.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "faces/plain/plain_device.hpp"

namespace kalvenkuru::testing {

class PlainHarness {
public:
    explicit PlainHarness(std::string_view input, PlainSettings settings = {});
    ~PlainHarness();
    PlainHarness(const PlainHarness&) = delete;
    PlainHarness& operator=(const PlainHarness&) = delete;

    PlainDevice& device() { return *device_; }
    // Everything written so far.
    std::string output() const;

private:
    std::FILE* input_;
    std::FILE* output_;
    std::unique_ptr<PlainDevice> device_;
};

}  // namespace kalvenkuru::testing
