#include "faces/terminal/terminal_keys.hpp"

#include <array>
#include <charconv>
#include <optional>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr std::uint8_t ESC = 0x1B;

// Modifier bits as terminals number them, less one: 2 is Shift, 3 Alt, 5 Ctrl.
constexpr int SHIFT = 1, ALT = 2, CTRL = 4;

// Scan codes of the cursor block as the PC keyboard gives them alone (or with
// Shift), with Ctrl and with Alt.
struct CursorKey {
    std::uint8_t plain, ctrl, alt;
};
enum Cursor { UP, DOWN, LEFT, RIGHT, HOME, END, PAGE_UP, PAGE_DOWN, INSERT, DELETE };
constexpr std::array<CursorKey, 10> CURSOR_KEYS = {{
    {scan::UP, 0x8D, 0x98},
    {scan::DOWN, 0x91, 0xA0},
    {scan::LEFT, 0x73, 0x9B},
    {scan::RIGHT, 0x74, 0x9D},
    {scan::HOME, 0x77, 0x97},
    {scan::END, 0x75, 0x9F},
    {scan::PAGE_UP, 0x84, 0x99},
    {scan::PAGE_DOWN, 0x76, 0xA1},
    {scan::INSERT, 0x92, 0xA2},
    {scan::DEL, 0x93, 0xA3},
}};

KeyEvent cursor_key(Cursor key, int modifiers) {
    const CursorKey& codes = CURSOR_KEYS[key];
    if (modifiers & CTRL) return KeyEvent::extended(codes.ctrl);
    if (modifiers & ALT) return KeyEvent::extended(codes.alt);
    return KeyEvent::extended(codes.plain);
}

// F1-F12 alone, with Shift, with Ctrl and with Alt, as the PC numbers them.
std::optional<KeyEvent> function_key(int number, int modifiers) {
    if (number < 1 || number > 12) return std::nullopt;
    const int group = (modifiers & ALT) ? 3 : (modifiers & CTRL) ? 2 : (modifiers & SHIFT) ? 1 : 0;
    static constexpr std::array<std::uint8_t, 4> F1_OF = {scan::F1, 0x54, 0x5E, 0x68};
    static constexpr std::array<std::uint8_t, 4> F11_OF = {scan::F11, 0x87, 0x89, 0x8B};
    if (number <= 10) return KeyEvent::extended(static_cast<std::uint8_t>(F1_OF[group] + number - 1));
    return KeyEvent::extended(static_cast<std::uint8_t>(F11_OF[group] + number - 11));
}

// Alt with a character key: the PC gives the key's scan code and no character.
KeyEvent alt_key(std::uint8_t character) {
    static constexpr std::string_view ROWS[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr std::uint8_t ROW_STARTS[] = {0x10, 0x1E, 0x2C};
    const char lower = static_cast<char>(character >= 'A' && character <= 'Z' ? character + 32 : character);
    for (int row = 0; row < 3; ++row) {
        if (const auto at = ROWS[row].find(lower); at != std::string_view::npos)
            return KeyEvent::extended(static_cast<std::uint8_t>(ROW_STARTS[row] + at));
    }
    if (lower >= '1' && lower <= '9') return KeyEvent::extended(static_cast<std::uint8_t>(0x78 + lower - '1'));
    if (lower == '0') return KeyEvent::extended(0x81);
    if (lower == '-') return KeyEvent::extended(0x82);
    if (lower == '=') return KeyEvent::extended(0x83);
    return KeyEvent::no_character();
}

// The control characters of real keys, as the PC gives them.
KeyEvent control_key(std::uint8_t byte) {
    switch (byte) {
        case '\r':
        case '\n':
            return KeyEvent::character(13);
        case '\b':
        case 0x7F:
            return KeyEvent::character(8);
        case 0:
            return KeyEvent::extended(0x03);  // Ctrl+@
        default:
            return KeyEvent::character(byte);  // Tab, Esc and the Ctrl letters
    }
}

// The numbers of a CSI sequence's parameters, empty ones as 0; nothing for a
// form the game does not know.
std::optional<std::array<int, 3>> numbers_of(std::string_view parameters) {
    std::array<int, 3> numbers{};
    std::size_t index = 0;
    while (true) {
        const auto end = parameters.find(';');
        const std::string_view field = parameters.substr(0, end);
        if (index == numbers.size()) return std::nullopt;
        if (!field.empty()) {
            const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), numbers[index]);
            if (error != std::errc{} || rest != field.data() + field.size()) return std::nullopt;
        }
        ++index;
        if (end == std::string_view::npos) break;
        parameters.remove_prefix(end + 1);
    }
    return numbers;
}

int modifiers_of(int number) { return number > 1 ? (number - 1) & (SHIFT | ALT | CTRL) : 0; }

std::optional<Cursor> cursor_of_letter(std::uint8_t letter) {
    switch (letter) {
        case 'A':
            return UP;
        case 'B':
            return DOWN;
        case 'C':
            return RIGHT;
        case 'D':
            return LEFT;
        case 'H':
            return HOME;
        case 'F':
            return END;
        default:
            return std::nullopt;
    }
}

// The keys of the Esc [ n ~ form.
std::optional<KeyEvent> tilde_key(int number, int modifiers) {
    switch (number) {
        case 1:
        case 7:
            return cursor_key(HOME, modifiers);
        case 2:
            return cursor_key(INSERT, modifiers);
        case 3:
            return cursor_key(DELETE, modifiers);
        case 4:
        case 8:
            return cursor_key(END, modifiers);
        case 5:
            return cursor_key(PAGE_UP, modifiers);
        case 6:
            return cursor_key(PAGE_DOWN, modifiers);
        default:
            break;
    }
    if (number >= 11 && number <= 15) return function_key(number - 10, modifiers);
    if (number >= 17 && number <= 21) return function_key(number - 11, modifiers);
    if (number == 23 || number == 24) return function_key(number - 12, modifiers);
    return std::nullopt;  // among them 200 and 201, the ends of a paste
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<KeyEvent>& keys) {
    for (char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        switch (state_) {
            case State::Ground:
                ground(byte, keys);
                break;
            case State::Utf8:
                utf8(byte, keys);
                break;
            case State::Escape:
                escape(byte, keys);
                break;
            case State::Intermediate:
                if (byte >= 0x20 && byte <= 0x2F) {
                    parameters_ += static_cast<char>(byte);
                } else if (byte == ESC) {
                    begin_escape();
                } else {
                    state_ = State::Ground;
                    if (byte < 0x30 || byte > 0x7E) ground(byte, keys);
                }
                break;
            case State::Csi:
                csi(byte, keys);
                break;
            case State::LinuxFunction:
                state_ = State::Ground;
                if (byte >= 'A' && byte <= 'E') keys.push_back(*function_key(byte - 'A' + 1, 0));
                break;
            case State::Ss3:
                ss3(byte, keys);
                break;
            case State::String:
                ++swallowed_;
                if (byte == ESC) state_ = State::StringEscape;
                if (byte == 0x07 || byte == 0x18 || byte == 0x1A) state_ = State::Ground;
                break;
            case State::StringEscape:
                if (byte == '\\') {
                    state_ = State::Ground;
                } else {
                    // An Esc that does not end the string begins a sequence of its own.
                    begin_escape();
                    escape(byte, keys);
                }
                break;
            case State::Mouse:
                if (--mouse_bytes_ == 0) state_ = State::Ground;
                break;
        }
    }
}

void KeyDecoder::settle(std::vector<KeyEvent>& keys) {
    auto alt_with = [&](KeyEvent key) {
        if (alt_) keys.push_back(KeyEvent::character(ESC));
        keys.push_back(key);
    };
    switch (state_) {
        case State::Escape:
            alt_with(KeyEvent::character(ESC));
            break;
        case State::Intermediate:
            if (parameters_.empty()) alt_with(KeyEvent::no_character());  // Alt+Space and the like
            break;
        case State::Csi:
            if (parameters_.empty() && !overlong_) alt_with(KeyEvent::no_character());  // Alt+[
            break;
        case State::Ss3:
            if (parameters_.empty()) alt_with(alt_key('O'));
            break;
        case State::String:
            if (swallowed_ == 0) alt_with(alt_key(introducer_));
            break;
        default:
            break;  // half a character or an unfinished sequence: dropped
    }
    state_ = State::Ground;
    alt_ = false;
}

void KeyDecoder::begin_escape() {
    state_ = State::Escape;
    alt_ = false;
    parameters_.clear();
    overlong_ = false;
    swallowed_ = 0;
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<KeyEvent>& keys) {
    if (byte == ESC) {
        begin_escape();
    } else if (byte < 0x20 || byte == 0x7F) {
        keys.push_back(control_key(byte));
    } else if (byte < 0x80) {
        keys.push_back(KeyEvent::character(byte));
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        state_ = State::Utf8;
        continuation_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        least_ = continuation_ == 3 ? 0x10000 : continuation_ == 2 ? 0x800 : 0x80;
        character_ = byte & (0x3F >> continuation_);
    }
    // Other bytes cannot begin a character: dropped.
}

void KeyDecoder::utf8(std::uint8_t byte, std::vector<KeyEvent>& keys) {
    if ((byte & 0xC0) != 0x80) {
        // The character was cut short: it is dropped, the byte begins anew.
        state_ = State::Ground;
        alt_ = false;
        ground(byte, keys);
        return;
    }
    character_ = (character_ << 6) | (byte & 0x3F);
    if (--continuation_ > 0) return;
    state_ = State::Ground;
    const bool valid = character_ >= least_ && character_ <= 0x10FFFF && (character_ < 0xD800 || character_ > 0xDFFF);
    if (valid && alt_) {
        keys.push_back(KeyEvent::no_character());
    } else if (valid) {
        typed(character_, keys);
    }
    alt_ = false;
}

// A character typed or pasted: a code-page-437 code that shows it, or nothing.
// Some characters share their code with a control key (← with Esc, ♪ with
// Enter): those type nothing, so a pasted symbol never ends a line or a game.
void KeyDecoder::typed(char32_t character, std::vector<KeyEvent>& keys) {
    if (character < 0xA0) return;
    const auto code = unicode_to_cp437(character);
    if (!code || *code < 0x20 || *code == 0x7F) return;
    keys.push_back(KeyEvent::character(*code));
}

void KeyDecoder::escape(std::uint8_t byte, std::vector<KeyEvent>& keys) {
    if (byte == ESC) {
        // Esc Esc: Alt with the sequence that follows, or two presses of Esc.
        if (alt_) keys.push_back(KeyEvent::character(ESC));
        alt_ = true;
        return;
    }
    introducer_ = byte;
    switch (byte) {
        case '[':
            state_ = State::Csi;
            return;
        case 'O':
            state_ = State::Ss3;
            return;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
            state_ = State::String;
            return;
        default:
            break;
    }
    if (byte >= 0x20 && byte <= 0x2F) {
        state_ = State::Intermediate;
        return;
    }
    if (alt_) keys.push_back(KeyEvent::character(ESC));
    state_ = State::Ground;
    alt_ = false;
    if (byte >= 0x80) {
        // Alt with a character beyond ASCII: a key press that types nothing.
        ground(byte, keys);
        alt_ = state_ == State::Utf8;
    } else if (byte == '\r' || byte == 0x7F || byte == '\b') {
        keys.push_back(KeyEvent::extended(byte == '\r' ? 0x1C : 0x0E));  // Alt+Enter, Alt+Backspace
    } else if (byte < 0x20) {
        keys.push_back(KeyEvent::no_character());
    } else {
        keys.push_back(alt_key(byte));
    }
}

void KeyDecoder::csi(std::uint8_t byte, std::vector<KeyEvent>& keys) {
    if (byte == ESC) {
        begin_escape();
        return;
    }
    if (byte >= 0x20 && byte <= 0x3F) {
        if (parameters_.size() < 32)
            parameters_ += static_cast<char>(byte);
        else
            overlong_ = true;
        return;
    }
    if (byte >= 0x40 && byte <= 0x7E) {
        state_ = State::Ground;
        if (parameters_.empty() && !overlong_ && byte == 'M') {
            state_ = State::Mouse;  // Esc [ M and three bytes of button and place
            mouse_bytes_ = 3;
        } else if (parameters_.empty() && !overlong_ && byte == '[') {
            state_ = State::LinuxFunction;
        } else if (!overlong_) {
            finish_csi(byte, keys);
        }
        alt_ = false;
        return;
    }
    // A control character or a byte beyond ASCII cuts the sequence short.
    state_ = State::Ground;
    alt_ = false;
    ground(byte, keys);
}

void KeyDecoder::finish_csi(std::uint8_t final, std::vector<KeyEvent>& keys) {
    // Private forms (mouse reports, answers to queries) and intermediates are
    // nothing a key sends.
    if (!parameters_.empty() && parameters_.find_first_of("<=>?") != std::string::npos) return;
    if (parameters_.find_first_of(" !\"#$%&'()*+,-./:") != std::string::npos) return;
    const auto numbers = numbers_of(parameters_);
    if (!numbers) return;
    int modifiers = modifiers_of((*numbers)[1]) | (alt_ ? ALT : 0);
    // A key sent with a letter has no first number but 1, and a modifier of at
    // most 16; others (such as the cursor position report, Esc [ row ; column R)
    // are answers, not keys.
    const bool letter_key = (*numbers)[0] <= 1 && (*numbers)[1] <= 16 && (*numbers)[2] == 0;
    std::optional<KeyEvent> key;
    if (final != '~' && final != '^' && final != '@' && !letter_key) {
        return;
    } else if (const auto cursor = cursor_of_letter(final)) {
        key = cursor_key(*cursor, modifiers);
    } else if (final == 'E') {
        key = KeyEvent::extended(0x4C);  // the keypad's 5 without Num Lock
    } else if (final == 'Z') {
        key = KeyEvent::extended(0x0F);  // Shift+Tab
    } else if (final >= 'P' && final <= 'S') {
        key = function_key(final - 'P' + 1, modifiers);
    } else if (final >= 'a' && final <= 'd') {
        key = cursor_key(std::array{UP, DOWN, RIGHT, LEFT}[final - 'a'], modifiers | SHIFT);  // rxvt's Shift
    } else if (final == '~' || final == '^' || final == '@') {
        if (final == '^') modifiers |= CTRL;
        if (final == '@') modifiers |= CTRL | SHIFT;
        if ((*numbers)[0] == 27) {
            // The form of keys with modifiers that terminals report on request.
            const int code = (*numbers)[2];
            modifiers = modifiers_of((*numbers)[1]);
            if (code > 0 && code < 0x7F) {
                const auto character = static_cast<std::uint8_t>(code);
                if (modifiers & ALT)
                    key = alt_key(character);
                else if ((modifiers & CTRL) && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')))
                    key = KeyEvent::character(static_cast<std::uint8_t>(code & 0x1F));
                else if (code < 0x20 || code == 0x7F)
                    key = control_key(character);
                else
                    key = KeyEvent::character(character);
            }
        } else {
            key = tilde_key((*numbers)[0], modifiers);
        }
    }
    // Anything else (focus reports, the ends of a paste, unknown keys) is swallowed.
    if (key) keys.push_back(*key);
}

void KeyDecoder::ss3(std::uint8_t byte, std::vector<KeyEvent>& keys) {
    if (byte == ESC) {
        begin_escape();
        return;
    }
    if ((byte >= '0' && byte <= '9') || byte == ';') {
        if (parameters_.size() < 8) parameters_ += static_cast<char>(byte);
        return;
    }
    state_ = State::Ground;
    const bool alt = alt_;
    alt_ = false;
    if (byte < 0x40 || byte > 0x7E) {
        ground(byte, keys);
        return;
    }
    int number = 0;
    std::from_chars(parameters_.data(), parameters_.data() + parameters_.size(), number);
    const int modifiers = modifiers_of(number) | (alt ? ALT : 0);
    // The numeric keypad in application mode gives what its keys are labelled with.
    static constexpr std::string_view KEYPAD = "pqrstuvwxyjklmnoX";
    static constexpr std::string_view KEYPAD_TYPES = "0123456789*+,-./=";
    if (const auto cursor = cursor_of_letter(byte)) {
        keys.push_back(cursor_key(*cursor, modifiers));
    } else if (byte == 'E') {
        keys.push_back(KeyEvent::extended(0x4C));
    } else if (byte >= 'P' && byte <= 'S') {
        keys.push_back(*function_key(byte - 'P' + 1, modifiers));
    } else if (byte >= 'a' && byte <= 'd') {
        keys.push_back(cursor_key(std::array{UP, DOWN, RIGHT, LEFT}[byte - 'a'], CTRL));  // rxvt's Ctrl
    } else if (byte == 'M') {
        keys.push_back(KeyEvent::character(13));
    } else if (const auto at = KEYPAD.find(static_cast<char>(byte)); at != std::string_view::npos) {
        keys.push_back(KeyEvent::character(static_cast<std::uint8_t>(KEYPAD_TYPES[at])));
    }
}

}  // namespace kalvenkuru
