// The command line: options, faces, values and mistakes.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/help.hpp"
#include "support/case_names.hpp"

namespace kalvenkuru {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    std::vector<std::string_view> arguments;
    Action action;
    std::string face{};
    std::optional<std::uint64_t> seed{};
    std::string error{};  // a part of the error line
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "kalvenkuru";
    for (std::string_view argument : c.arguments) *out << " " << argument;
}

// A row's name spells its command line: "--seed 42 --plain" is seed_42_plain,
// "-h" dash_h and "--" dashdash.
std::string case_name_of(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return "nothing";
    std::string name;
    for (std::string_view argument : arguments) {
        std::string part;
        if (argument == "--")
            part = "dashdash";
        else if (argument.starts_with("--"))
            part = kalvenkuru::testing::name_part(argument.substr(2));
        else if (argument.starts_with("-"))
            part = "dash_" + kalvenkuru::testing::name_part(argument.substr(1));
        else
            part = kalvenkuru::testing::name_part(argument);
        name += (name.empty() ? "" : "_") + part;
    }
    return name;
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, Parses) {
    const LineCase& c = GetParam();
    const bool built = c.face.empty() || std::any_of(faces().begin(), faces().end(),
                                                     [&](const Face& face) { return face.name == c.face; });
    if (!built) GTEST_SKIP() << "this build has no " << c.face << " face";
    const CommandLine line = parse_command_line(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.face, c.face);
    EXPECT_EQ(line.options.seed, c.seed);
    if (c.error.empty()) {
        EXPECT_EQ(line.error, "");
    } else {
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(LineCase{{}, Action::Play}, LineCase{{"--plain"}, Action::Play, "plain"},
                      LineCase{{"--seed", "42", "--plain"}, Action::Play, "plain", 42},
                      LineCase{{"--seed=18446744073709551615"}, Action::Play, "", 18446744073709551615u},
                      LineCase{{"--help", "--plain"}, Action::Help, "plain"}, LineCase{{"--version"}, Action::Version},
                      LineCase{{"--seed"}, Action::Error, "", {}, "--seed needs a value"},
                      LineCase{{"--seed", "-1"}, Action::Error, "", {}, "not '-1'"},
                      LineCase{{"--seed", "18446744073709551616"}, Action::Error, "", {}, "whole number"},
                      LineCase{{"--seed", "12x"}, Action::Error, "", {}, "not '12x'"},
                      LineCase{{"--plain=yes"}, Action::Error, "", {}, "takes no value"},
                      LineCase{{"--help=me"}, Action::Error, "", {}, "takes no value"},
                      LineCase{{"--plain", "--terminal"}, Action::Error, "", {}, "choose one face"},
                      LineCase{{"--fast"}, Action::Error, "", {}, "unknown option '--fast'"},
                      LineCase{{"-x"}, Action::Error, "", {}, "unknown option '-x'"},
                      LineCase{{"tallennus"}, Action::Error, "", {}, "unexpected argument 'tallennus'"},
                      LineCase{{"--pictures", "sixel"}, Action::Play}, LineCase{{"--pictures=none"}, Action::Play},
                      LineCase{{"--pictures", "sixels"}, Action::Error, "", {}, "not 'sixels'"},
                      LineCase{{"--pictures"}, Action::Error, "", {}, "--pictures needs a value"},
                      LineCase{{"--no-bell=yes"}, Action::Error, "", {}, "takes no value"},
                      LineCase{{"--font", "unifont", "--window"}, Action::Play, "window"},
                      LineCase{{"--font=bold"}, Action::Play, ""},
                      LineCase{
                          {"--font=terminus"}, Action::Error, "", {}, "--font takes bold or unifont, not 'terminus'"},
                      LineCase{{"-h"}, Action::Help}, LineCase{{"-V", "--plain"}, Action::Version, "plain"},
                      LineCase{{"-h=me"}, Action::Error, "", {}, "takes no value"},
                      LineCase{{"-hV"}, Action::Error, "", {}, "unknown option '-hV'"}, LineCase{{"--"}, Action::Play},
                      LineCase{{"--seed", "7", "--plain", "--"}, Action::Play, "plain", 7},
                      LineCase{{"--", "--plain"}, Action::Error, "", {}, "unexpected argument '--plain'"},
                      LineCase{{"--", "--"}, Action::Error, "", {}, "unexpected argument '--'"},
                      LineCase{{"--=x"}, Action::Error, "", {}, "unknown option '--=x'"}),
    kalvenkuru::testing::named_by([](const LineCase& c) { return case_name_of(c.arguments); }));

TEST(CommandLineOptions, TheTerminalFacesPicturesAndBell) {
    std::vector<std::string_view> arguments{"--pictures", "256", "--no-bell"};
    const CommandLine line = parse_command_line(arguments);
    EXPECT_EQ(line.options.pictures, "256");
    EXPECT_FALSE(line.options.terminal_bell);
    EXPECT_TRUE(parse_command_line({}).options.terminal_bell);
    EXPECT_EQ(parse_command_line({}).options.pictures, "");
}

TEST(CommandLineOptions, TheWindowsFont) {
    std::vector<std::string_view> arguments{"--font", "unifont"};
    EXPECT_EQ(parse_command_line(arguments).options.font, "unifont");
    EXPECT_EQ(parse_command_line({}).options.font, "");
}

// The last of --save-folder and --user-save-folder counts.
TEST(CommandLineOptions, TheSaveFolder) {
    EXPECT_EQ(parse_command_line({}).options.save_folder, "");
    std::vector<std::string_view> given{"--save-folder", "saves"};
    EXPECT_EQ(parse_command_line(given).options.save_folder, "saves");
    EXPECT_FALSE(parse_command_line(given).options.user_save_folder);
    std::vector<std::string_view> then_user{"--save-folder=saves", "--user-save-folder"};
    EXPECT_EQ(parse_command_line(then_user).options.save_folder, "");
    EXPECT_TRUE(parse_command_line(then_user).options.user_save_folder);
    std::vector<std::string_view> then_given{"--user-save-folder", "--save-folder", "/tmp/k"};
    EXPECT_EQ(parse_command_line(then_given).options.save_folder, "/tmp/k");
    EXPECT_FALSE(parse_command_line(then_given).options.user_save_folder);
    std::vector<std::string_view> empty{"--save-folder="};
    EXPECT_EQ(parse_command_line(empty).error, "--save-folder takes a folder");
    std::vector<std::string_view> valued{"--user-save-folder=x"};
    EXPECT_EQ(parse_command_line(valued).action, CommandLine::Action::Error);
}

TEST(FaceToStart, SuitsWhereTheGameRunsUnlessOneIsAskedFor) {
    CommandLine line;
    EXPECT_EQ(face_to_start(line, true).name, "terminal");
    EXPECT_EQ(face_to_start(line, false).name, "plain");
    line.face = "plain";
    EXPECT_EQ(face_to_start(line, true).name, "plain");
}

TEST(Help, NamesEveryOptionAndFaceAndTheManualPageToo) {
    const std::string help = help_text("/usr/share/kalvenkuru");
    const std::string page = manual_page("/usr/share/kalvenkuru", "1.2");
    for (const Option& option : options()) {
        const std::string term = option.short_name.empty()
                                     ? std::string(option.name)
                                     : std::string(option.short_name) + ", " + std::string(option.name);
        EXPECT_NE(help.find("  " + term), std::string::npos) << term;
        std::string in_roff;
        for (char c : term) in_roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(".B " + in_roff), std::string::npos) << term;
    }
    // An installed game has none of the project's scripts.
    EXPECT_EQ(help.find("scripts/"), std::string::npos);
    EXPECT_EQ(page.find("scripts/"), std::string::npos);
    for (const Face& face : faces()) EXPECT_NE(help.find("  " + std::string(face.option)), std::string::npos);
    EXPECT_NE(help.find("/usr/share/kalvenkuru"), std::string::npos);
    for (const std::string& line : {help}) {
        std::size_t start = 0;
        for (std::size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1) {
            // Counted in characters: the help has ░ and ö in it.
            std::size_t width = 0;
            for (std::size_t i = start; i < end; ++i) width += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
            EXPECT_LE(width, 79u) << line.substr(start, end - start);
        }
    }
}

}  // namespace
}  // namespace kalvenkuru
