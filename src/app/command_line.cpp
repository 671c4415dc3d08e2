#include "app/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

// The terminal face, and so its options, is not built on Windows.
#ifndef _WIN32
#include "faces/terminal/picture_view.hpp"
#endif
#include "services/pixels/font_8x16.hpp"

namespace kalvenkuru {
namespace {

std::string seed_option(CommandLine& command_line, std::string_view value) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size())
        return "--seed takes a whole number from 0 to 18446744073709551615, not '" + std::string(value) + "'";
    command_line.start.seed = seed;
    return {};
}

std::string continue_option(CommandLine& command_line, std::string_view) {
    command_line.start.continue_game = true;
    return {};
}

std::string bell_option(CommandLine& command_line, std::string_view) {
    command_line.plain.bell = true;
    return {};
}

std::string verbose_option(CommandLine& command_line, std::string_view) {
    command_line.plain.verbose = true;
    return {};
}

#ifndef _WIN32
std::string pictures_option(CommandLine& command_line, std::string_view value) {
    if (!picture_form_named(value))
        return "--pictures takes kitty, sixel, iterm, truecolour, 256, 16, 8 or none, not '" + std::string(value) + "'";
    command_line.terminal.pictures = value;
    return {};
}

std::string no_bell_option(CommandLine& command_line, std::string_view) {
    command_line.terminal.bell = false;
    return {};
}

#endif

std::string square_pixels_option(CommandLine& command_line, std::string_view) {
    command_line.window.square_pixels = true;
    return {};
}

std::string font_option(CommandLine& command_line, std::string_view value) {
    if (!font_named(value)) return "--font takes bold or unifont, not '" + std::string(value) + "'";
    command_line.window.font = value;
    return {};
}

std::string help_option(CommandLine& command_line, std::string_view) {
    command_line.action = CommandLine::Action::Help;
    return {};
}

std::string version_option(CommandLine& command_line, std::string_view) {
    command_line.action = CommandLine::Action::Version;
    return {};
}

std::string save_folder_option(CommandLine& command_line, std::string_view value) {
    if (value.empty()) return "--save-folder takes a folder";
    command_line.start.save_folder = value;
    command_line.user_save_folder = false;
    return {};
}

std::string user_save_folder_option(CommandLine& command_line, std::string_view) {
    command_line.start.save_folder.clear();
    command_line.user_save_folder = true;
    return {};
}

CommandLine failed(std::string error) {
    CommandLine command_line;
    command_line.action = CommandLine::Action::Error;
    command_line.error = std::move(error);
    return command_line;
}

// The faces column of the options' table: an option of the game or of the
// program, whichever face plays, or one for these faces alone.
std::vector<std::string_view> any_face() { return {}; }

template <typename... Names>
std::vector<std::string_view> only(Names... faces) {
    return {faces...};
}

// Each option with the faces it is for: the help names them, and a face's
// option is offered only where its face is built.
std::vector<Option> option_table() {
    return {
        {"--seed", "", "N", any_face(),
         "Seed the game's random numbers with N (0 to 18446744073709551615), so that the same answers play the same "
         "game again.",
         seed_option},
        {"--continue", "", "", any_face(),
         "Take up the game where it was left: the automatic save is loaded after the opening picture and the game "
         "goes on at its hub, as loading a save from the menu would. With no automatic save a new game "
         "begins, and the story page says so on its last line.",
         continue_option},
        {"--save-folder", "", "DIR", any_face(),
         "Save and load bare save names (names without a folder in them) in DIR, made when missing, instead of the "
         "folder the game was started from. A name with a folder in it still goes where it says.",
         save_folder_option},
        {"--user-save-folder", "", "", any_face(),
#ifdef _WIN32
         "Save and load bare save names in %APPDATA%\\kalvenkuru, made when missing: what the game does without "
         "--save-folder.",
#else
         "Save and load bare save names in $XDG_DATA_HOME/kalvenkuru, by default ~/.local/share/kalvenkuru, made "
         "when missing. The desktop entry starts the game with it.",
#endif
         user_save_folder_option},
        {"--bell", "", "", only("plain"), "ring the terminal's bell for the game's tones (they are silent otherwise).",
         bell_option},
        {"--verbose", "", "", only("plain"),
         "tell every page whole each time it is drawn, instead of only what changed and, on coming back to a page, "
         "its heading and choices.",
         verbose_option},
#ifndef _WIN32
        // The terminal face's code, and its pictures' names with it, is not
        // built for Windows, which has no terminal face to offer these for.
        {"--pictures", "", "FORM", only("terminal"),
         "draw the pictures in this form: kitty, sixel or iterm images, block symbols in truecolour, 256, 16 or 8 "
         "colours, or none (the picture told in words). Without it the terminal is asked what it can show; "
         "KALVENKURU_PICTURES in the environment does the same.",
         pictures_option},
        {"--no-bell", "", "", only("terminal"),
         "keep the keypad's tones silent where no sound device opens (the terminal's bell rings for them "
         "otherwise).",
         no_bell_option},
#endif
        {"--square-pixels", "", "", only("window"), "square pixels instead of the PC monitor's 4:3 shape.",
         square_pixels_option},
        {"--font", "", "NAME", only("window"),
         "the text screen's font: bold (the default, Terminus Font's bold glyphs, with strokes two pixels wide as on "
         "the PC) or unifont (GNU Unifont's thinner glyphs).",
         font_option},
        {"--help", "-h", "", any_face(), "Show this help and exit.", help_option},
        {"--version", "-V", "", any_face(), "Show the game's version and exit.", version_option},
    };
}

}  // namespace

bool option_fits(const Option& option, std::string_view face) {
    return option.faces.empty() || std::ranges::find(option.faces, face) != option.faces.end();
}

const std::vector<Option>& options() {
    static const std::vector<Option> offered = [] {
        std::vector<Option> table = option_table();
        std::erase_if(table, [](const Option& option) {
            return std::ranges::none_of(faces(), [&](const Face& face) { return option_fits(option, face.name); });
        });
        return table;
    }();
    return offered;
}

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine command_line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            // The options end here; the game takes no other arguments.
            if (i + 1 < arguments.size()) return failed("unexpected argument '" + std::string(arguments[i + 1]) + "'");
            break;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Face* face = nullptr;
        for (const Face& f : faces()) {
            if (f.option == name) face = &f;
        }
        if (face) {
            if (equals != std::string_view::npos) return failed(std::string(name) + " takes no value");
            if (!command_line.face.empty() && command_line.face != face->name)
                return failed("choose one face: " + std::string(name) + " and the " + command_line.face + " face");
            command_line.face = face->name;
            continue;
        }
        const Option* option = nullptr;
        for (const Option& o : options()) {
            if (o.name == name || (!o.short_name.empty() && o.short_name == name)) option = &o;
        }
        if (!option) {
            if (argument.starts_with("-")) return failed("unknown option '" + std::string(argument) + "'");
            return failed("unexpected argument '" + std::string(argument) + "'");
        }
        std::string_view value;
        if (option->argument.empty()) {
            if (equals != std::string_view::npos) return failed(std::string(name) + " takes no value");
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return failed(std::string(name) + " needs a value: " + std::string(name) + " " +
                          std::string(option->argument));
        }
        if (std::string error = option->apply(command_line, value); !error.empty()) return failed(std::move(error));
    }
    return command_line;
}

const Face& face_to_start(const CommandLine& command_line, bool on_a_terminal) {
    const std::string_view wanted = !command_line.face.empty() ? std::string_view(command_line.face)
                                    : on_a_terminal            ? std::string_view("terminal")
                                                               : std::string_view("plain");
    for (const Face& face : faces()) {
        if (face.name == wanted) return face;
    }
    return faces().front();
}

const Face& fallback_face() { return face_to_start(CommandLine{}, false); }

}  // namespace kalvenkuru
