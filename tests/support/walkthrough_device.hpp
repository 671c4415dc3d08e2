// The walkthrough (tests/e2e/walkthrough.txt) played in-process on the plain face's own device,
// the answers read from a file as from a pipe, with the clock made virtual:
// the game's timed scenes cost no waiting. The device keeps what the game
// showed, as the headless device does, and what the face told.
//
// A target that includes this links kalvenkuru_face_plain.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "faces/plain/plain_device.hpp"
#include "support/headless_device.hpp"
#include "support/source_files.hpp"

namespace kalvenkuru::testing {

// The walkthrough's answers, one a line, without its comment lines. With
// `until`, only the answers before the comment line that begins with it (the
// comments name the parts of the game).
inline std::string walkthrough_answers(std::string_view until = {}) {
    const std::string path = source_file("tests/e2e/walkthrough.txt");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("no walkthrough at " + path);
    std::string answers, line;
    bool cut = false;
    while (std::getline(file, line)) {
        if (!line.starts_with("#")) {
            answers += line + "\n";
        } else if (!until.empty() && line.starts_with(std::string("# ") + std::string(until))) {
            cut = true;
            break;
        }
    }
    if (!until.empty() && !cut) throw std::runtime_error("the walkthrough has no part " + std::string(until));
    return answers;
}

namespace detail {
// The device's input and output, made before the device that reads and writes them.
struct WalkthroughFiles {
    explicit WalkthroughFiles(const std::string& answers) : input(std::tmpfile()), output(std::tmpfile()) {
        if (!input || !output) throw std::runtime_error("no temporary file");
        std::fwrite(answers.data(), 1, answers.size(), input);
        std::fflush(input);
        std::rewind(input);
    }
    ~WalkthroughFiles() {
        std::fclose(input);
        std::fclose(output);
    }
    WalkthroughFiles(const WalkthroughFiles&) = delete;
    WalkthroughFiles& operator=(const WalkthroughFiles&) = delete;
    std::FILE* input;
    std::FILE* output;
};
}  // namespace detail

class WalkthroughDevice : private detail::WalkthroughFiles, public PlainDevice {
public:
    using Mode = HeadlessDevice::Mode;

    explicit WalkthroughDevice(const std::string& answers, PlainSettings settings = {})
        : WalkthroughFiles(answers), PlainDevice(fileno(input), fileno(output), settings) {}

    void present(const TextScreen& screen) override {
        screens_.push_back(screen);
        PlainDevice::present(screen);
    }
    void set_graphics_mode() override {
        mode_switches_.push_back(Mode::Graphics);
        PlainDevice::set_graphics_mode();
    }
    void set_text_mode() override {
        mode_switches_.push_back(Mode::Text);
        PlainDevice::set_text_mode();
    }
    double clock() override { return now_; }

    // Every screen the game presented.
    const std::vector<TextScreen>& screens() const { return screens_; }
    const std::vector<Mode>& mode_switches() const { return mode_switches_; }
    // The seconds the game's pauses took on the virtual clock.
    double slept() const { return slept_; }
    // Everything the face has written.
    std::string told() const {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = pread(fileno(output), buffer, sizeof buffer, at);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            at += got;
        }
        return text;
    }

protected:
    void rest(double seconds) override {
        now_ += seconds;
        slept_ += seconds;
    }

private:
    std::vector<TextScreen> screens_;
    std::vector<Mode> mode_switches_;
    double now_ = 12 * 3600.0;
    double slept_ = 0;
};

}  // namespace kalvenkuru::testing
