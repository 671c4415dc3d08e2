#include "faces/plain/key_notation.hpp"

#include <optional>
#include <string>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;

struct KeyName {
    std::string_view word;
    KeyEvent key;
};

const KeyName KEY_NAMES[] = {
    {"esc", KeyEvent::character(ESC)},
    {"enter", KeyEvent::character(ENTER)},
    {"space", KeyEvent::character(' ')},
    {"up", KeyEvent::extended(scan::UP)},
    {"ylös", KeyEvent::extended(scan::UP)},
    {"down", KeyEvent::extended(scan::DOWN)},
    {"alas", KeyEvent::extended(scan::DOWN)},
    {"left", KeyEvent::extended(scan::LEFT)},
    {"vasen", KeyEvent::extended(scan::LEFT)},
    {"right", KeyEvent::extended(scan::RIGHT)},
    {"oikea", KeyEvent::extended(scan::RIGHT)},
    {"vasemmalle", KeyEvent::extended(scan::LEFT)},
    {"oikealle", KeyEvent::extended(scan::RIGHT)},
};

constexpr char ESCAPE = '\x1b';

std::optional<KeyEvent> arrow_of_final(char final) {
    switch (final) {
        case 'A':
            return KeyEvent::extended(scan::UP);
        case 'B':
            return KeyEvent::extended(scan::DOWN);
        case 'C':
            return KeyEvent::extended(scan::RIGHT);
        case 'D':
            return KeyEvent::extended(scan::LEFT);
        default:
            return std::nullopt;
    }
}

std::optional<KeyEvent> arrow_letter(char letter) {
    switch (letter) {
        case 'u':
            return KeyEvent::extended(scan::UP);
        case 'd':
            return KeyEvent::extended(scan::DOWN);
        case 'l':
            return KeyEvent::extended(scan::LEFT);
        case 'r':
            return KeyEvent::extended(scan::RIGHT);
        default:
            return std::nullopt;
    }
}

std::string lower_case(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The one capital beyond ASCII in the arrows' names: YLÖS.
    for (std::size_t at; (at = lower.find("Ö")) != std::string::npos;) lower.replace(at, 2, "ö");
    return lower;
}

void add_word(std::string_view word, std::vector<KeyEvent>& keys) {
    const std::string lower = lower_case(word);
    for (const KeyName& name : KEY_NAMES) {
        if (lower == name.word) {
            keys.push_back(name.key);
            return;
        }
    }
    if (lower.find_first_not_of("udlr") == std::string::npos) {
        for (char letter : lower) keys.push_back(*arrow_letter(letter));
        return;
    }
    for (char code : utf8_to_cp437(word)) keys.push_back(KeyEvent::character(static_cast<std::uint8_t>(code)));
}

// A terminal's escape sequence at the start of `text`: CSI (ESC [, its
// parameters such as 1;2, a final letter) or SS3 (ESC O and a letter). Gives
// its length, or 0 for a lone Esc; `arrow` is set when it is an arrow.
std::size_t escape_sequence(std::string_view text, std::optional<KeyEvent>& arrow) {
    if (text.size() < 2 || (text[1] != '[' && text[1] != 'O')) return 0;
    std::size_t end = 2;
    if (text[1] == '[') {
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
    }
    if (end >= text.size() || text[end] < 0x40 || text[end] > 0x7e) return 0;
    arrow = arrow_of_final(text[end]);
    return end + 1;
}

}  // namespace

std::vector<KeyEvent> keys_of_line(std::string_view line) {
    if (line.empty()) return {KeyEvent::character(ENTER)};
    std::vector<KeyEvent> keys;
    std::string word;
    const auto end_word = [&] {
        if (!word.empty()) add_word(word, keys);
        word.clear();
    };
    bool any_sequence = false;
    for (std::size_t pos = 0; pos < line.size();) {
        const char c = line[pos];
        // The arrows as a terminal sends them move; any other key's sequence
        // is dropped, never taken for an Esc and its letters.
        std::optional<KeyEvent> arrow;
        if (c == ESCAPE) {
            if (const std::size_t length = escape_sequence(line.substr(pos), arrow)) {
                end_word();
                if (arrow) keys.push_back(*arrow);
                any_sequence = true;
                pos += length;
                continue;
            }
        }
        if (c == ' ' || c == '\t' || c == ',') {
            end_word();
        } else {
            word += c;
        }
        ++pos;
    }
    end_word();
    if (keys.empty() && !any_sequence) keys.push_back(KeyEvent::character(' '));
    return keys;
}

std::vector<KeyEvent> answer_keys(std::string_view line) {
    std::vector<KeyEvent> keys;
    for (char code : utf8_to_cp437(line)) keys.push_back(KeyEvent::character(static_cast<std::uint8_t>(code)));
    keys.push_back(KeyEvent::character(ENTER));
    return keys;
}

}  // namespace kalvenkuru
