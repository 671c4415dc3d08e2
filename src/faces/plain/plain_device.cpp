#include "faces/plain/plain_device.hpp"

#include <array>

#include "faces/plain/key_notation.hpp"
#include "faces/told_words.hpp"
#include "pc/time_of_day.hpp"

namespace kalvenkuru {
namespace {

// Longer lines are cut here: no answer is anywhere near this long.
constexpr std::size_t LONGEST_LINE = 4096;

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const std::size_t start = lower.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return lower.substr(start, lower.find_last_not_of(' ') - start + 1);
}

}  // namespace

PlainDevice::PlainDevice(int input, int output, PlainSettings settings)
    : streams_(open_text_streams(input, output)), settings_(settings), page_(settings.verbose) {}

bool PlainDevice::stopped() const {
    return streams_->stop_request() != 0 || streams_->reader_gone() || write_error_ != 0;
}

// Any failure to write (a full disk, an output error) ends the game: the
// player could not read what follows. So does a reader gone away, as the end
// of input does.
void PlainDevice::write(const std::string& text) {
    if (write_error_ == 0) write_error_ = streams_->write(text);
}

// The text goes out when the game waits, which tells what the page is for.
void PlainDevice::present(const TextScreen&) {}

void PlainDevice::finish(const ProgramEnd& end, bool can_continue) {
    write(page_.take_rest());
    GameEnding ending = GameEnding::Ended;
    if (end.stopped) {
        ending = GameEnding::Stopped;
    } else if (escaped_maze_) {
        ending = GameEnding::Escaped;
    } else if (end.status == 0 && end.note.empty() && !can_continue) {
        ending = GameEnding::Won;  // winning is the one end that takes the automatic save away
    }
    write(ending_words(ending, can_continue) + "\n");
}

std::optional<std::string> PlainDevice::read_line() {
    while (complete_.empty() && !input_ended_) {
        if (!streams_->wait_for_input()) return std::nullopt;  // no time is spent waiting
        std::array<char, 4096> chunk;
        const std::optional<std::size_t> got = streams_->read(chunk.data(), chunk.size());
        if (!got) continue;
        if (*got == 0) {
            input_ended_ = true;
            break;
        }
        for (char c : std::string_view(chunk.data(), *got)) {
            if (c == '\n') {
                if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
                complete_.push_back(std::move(partial_));
                partial_.clear();
            } else if (partial_.size() < LONGEST_LINE) {
                partial_ += c;  // a line that never ends is kept to its first part, not piled up
            }
        }
    }
    if (stopped()) return std::nullopt;
    if (complete_.empty()) {
        // The last line may lack its line end.
        if (partial_.empty()) return std::nullopt;
        complete_.push_back(std::move(partial_));
        partial_.clear();
    }
    std::string line = std::move(complete_.front());
    complete_.pop_front();
    return line;
}

std::optional<std::string> PlainDevice::read_answer() {
    for (;;) {
        std::optional<std::string> line = read_line();
        if (!line || lower_case(*line) != RETELL_WORD) return line;
        write(page_.retold());
    }
}

// Whether a line is there to be read without waiting: typed before the game
// asked, so the terminal has echoed it already.
bool PlainDevice::line_typed_ahead() { return !complete_.empty() || streams_->input_ready(); }

KeyEvent PlainDevice::next_event() {
    // What was typed ahead is not played after a stop.
    if (stopped()) return KeyEvent::input_ended();
    const Wait wait = wait_;
    const bool typed_ahead = !pending_.empty() || held_;
    // At a terminal the prompt is left open for the answer typed after it,
    // unless the answer is already there.
    const bool prompt_open = settings_.interactive && wait == Wait::Line && !typed_ahead && !line_typed_ahead();
    write(page_.take_output_for(wait, prompt_open));
    if (stopped()) return KeyEvent::input_ended();
    if (prompt_open && !held_ && pending_.empty()) {
        std::optional<std::string> line = read_answer();
        if (!line) {
            write("\n");  // no Enter came to end the prompt's line
            return KeyEvent::input_ended();
        }
        held_ = std::move(line);
    }

    // A pause ends with the next line; what it says goes on to the next wait.
    if (wait == Wait::Pause) {
        if (!typed_ahead) {
            std::optional<std::string> line = read_answer();
            if (!line) return KeyEvent::input_ended();
            if (!line->empty()) held_ = std::move(line);
        }
        return KeyEvent::no_character();
    }
    while (pending_.empty()) {
        std::optional<std::string> line = std::move(held_);
        held_.reset();
        if (!line) line = read_answer();
        if (!line) return KeyEvent::input_ended();
        const std::vector<KeyEvent> keys = wait == Wait::Line ? answer_keys(*line) : keys_of_line(*line);
        pending_.assign(keys.begin(), keys.end());  // none for a line of other keys' escape sequences
    }
    const KeyEvent key = pending_.front();
    pending_.pop_front();
    escaped_maze_ = key == KeyEvent::character(27) && page_.in_maze();
    return key;
}

// Lines are read only when the game waits, so that each is taken the way the
// wait needs it (an answer, keys or the end of a pause): nothing arrives
// while the game is busy but a stop.
bool PlainDevice::poll_event(KeyEvent& event) {
    if (!stopped()) return false;
    event = KeyEvent::input_ended();
    return true;
}

void PlainDevice::tone(int, int) {
    if (settings_.bell) write("\a");
}

double PlainDevice::clock() { return time_of_day(); }

// A stop request ends the sleep at once; what is typed meanwhile waits for
// the game's next question.
void PlainDevice::sleep(double seconds) {
    write(page_.take_output());
    rest(seconds);
}

void PlainDevice::rest(double seconds) {
    if (!stopped()) streams_->sleep(seconds);
}

void PlainDevice::set_graphics_mode() { write(page_.take_output()); }

}  // namespace kalvenkuru
