// What the benches that play the whole walkthrough on the plain face's device
// share: the device with its clock made virtual (the time travel's pauses
// cost no waiting), the walkthrough's answers, and a file to hand it as input
// or take its output in.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "faces/plain/plain_device.hpp"

namespace kalvenkuru::bench {

class VirtualClockDevice : public PlainDevice {
public:
    using PlainDevice::PlainDevice;
    double clock() override { return now_; }

protected:
    void rest(double seconds) override { now_ += seconds; }

private:
    double now_ = 12 * 3600.0;
};

// The answers of tests/e2e/walkthrough.txt, its comment lines left out.
inline std::string walkthrough_answers() {
    std::ifstream file(KALVENKURU_SOURCE_DIR "/tests/e2e/walkthrough.txt");
    std::string text, line;
    while (std::getline(file, line)) {
        if (!line.starts_with("#")) text += line + "\n";
    }
    return text;
}

// A file holding `text`, read from its start.
inline int file_of(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    const int fd = dup(fileno(file));
    std::fclose(file);
    lseek(fd, 0, SEEK_SET);
    return fd;
}

}  // namespace kalvenkuru::bench
