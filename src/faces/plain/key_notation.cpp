#include "faces/plain/key_notation.hpp"

#include <optional>
#include <string>

#include "platform/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;

struct KeyName {
    std::string_view word;
    KeyEvent key;
};

const KeyName KEY_NAMES[] = {
    {"esc", KeyEvent::character(ESC)},          {"enter", KeyEvent::character(ENTER)},
    {"space", KeyEvent::character(' ')},        {"up", KeyEvent::extended(scan::UP)},
    {"ylös", KeyEvent::extended(scan::UP)},     {"down", KeyEvent::extended(scan::DOWN)},
    {"alas", KeyEvent::extended(scan::DOWN)},   {"left", KeyEvent::extended(scan::LEFT)},
    {"vasen", KeyEvent::extended(scan::LEFT)},  {"right", KeyEvent::extended(scan::RIGHT)},
    {"oikea", KeyEvent::extended(scan::RIGHT)},
};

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

}  // namespace

std::vector<KeyEvent> keys_of_line(std::string_view line) {
    if (line.empty()) return {KeyEvent::character(ENTER)};
    std::vector<KeyEvent> keys;
    constexpr std::string_view SEPARATORS = " \t,";
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t start = line.find_first_not_of(SEPARATORS, pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(SEPARATORS, start), line.size());
        add_word(line.substr(start, end - start), keys);
        pos = end;
    }
    if (keys.empty()) keys.push_back(KeyEvent::character(' '));
    return keys;
}

std::vector<KeyEvent> answer_keys(std::string_view line) {
    std::vector<KeyEvent> keys;
    for (char code : utf8_to_cp437(line)) keys.push_back(KeyEvent::character(static_cast<std::uint8_t>(code)));
    keys.push_back(KeyEvent::character(ENTER));
    return keys;
}

}  // namespace kalvenkuru
