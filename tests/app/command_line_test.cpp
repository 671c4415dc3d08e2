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
    std::string needs{};  // the face the row's options are for, where it is not the face chosen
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

bool face_is_built(std::string_view name) {
    return std::any_of(faces().begin(), faces().end(), [&](const Face& face) { return face.name == name; });
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, Parses) {
    const LineCase& c = GetParam();
    for (const std::string& face : {c.face, c.needs}) {
        if (!face.empty() && !face_is_built(face)) GTEST_SKIP() << "this build has no " << face << " face";
    }
    const CommandLine line = parse_command_line(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.face, c.face);
    EXPECT_EQ(line.start.seed, c.seed);
    if (c.error.empty()) {
        EXPECT_EQ(line.error, "");
    } else {
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        LineCase{{}, Action::Play}, LineCase{{"--plain"}, Action::Play, "plain"},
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
        LineCase{{"--font=bold"}, Action::Play, "", {}, "", "window"},
        LineCase{{"--font=terminus"}, Action::Error, "", {}, "--font takes bold or unifont, not 'terminus'", "window"},
        // A face's option given with another face is left to the face it is for.
        LineCase{{"--plain", "--pictures", "8", "--no-bell"}, Action::Play, "plain", {}, "", "terminal"},
        LineCase{{"--window", "--bell", "--verbose"}, Action::Play, "window"},
        LineCase{{"--terminal", "--square-pixels", "--font", "unifont"}, Action::Play, "terminal", {}, "", "window"},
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
    EXPECT_EQ(line.terminal.pictures, "256");
    EXPECT_FALSE(line.terminal.bell);
    EXPECT_TRUE(parse_command_line({}).terminal.bell);
    EXPECT_EQ(parse_command_line({}).terminal.pictures, "");
}

TEST(CommandLineOptions, TheWindowsFont) {
    if (!face_is_built("window")) GTEST_SKIP() << "this build has no window face";
    std::vector<std::string_view> arguments{"--font", "unifont"};
    EXPECT_EQ(parse_command_line(arguments).window.font, "unifont");
    EXPECT_EQ(parse_command_line({}).window.font, "");
}

// The last of --save-folder and --user-save-folder counts.
TEST(CommandLineOptions, TheSaveFolder) {
    EXPECT_EQ(parse_command_line({}).start.save_folder, "");
    std::vector<std::string_view> given{"--save-folder", "saves"};
    EXPECT_EQ(parse_command_line(given).start.save_folder, "saves");
    EXPECT_FALSE(parse_command_line(given).user_save_folder);
    std::vector<std::string_view> then_user{"--save-folder=saves", "--user-save-folder"};
    EXPECT_EQ(parse_command_line(then_user).start.save_folder, "");
    EXPECT_TRUE(parse_command_line(then_user).user_save_folder);
    std::vector<std::string_view> then_given{"--user-save-folder", "--save-folder", "/tmp/k"};
    EXPECT_EQ(parse_command_line(then_given).start.save_folder, "/tmp/k");
    EXPECT_FALSE(parse_command_line(then_given).user_save_folder);
    std::vector<std::string_view> empty{"--save-folder="};
    EXPECT_EQ(parse_command_line(empty).error, "--save-folder takes a folder");
    std::vector<std::string_view> valued{"--user-save-folder=x"};
    EXPECT_EQ(parse_command_line(valued).action, CommandLine::Action::Error);
}

// Each option and the face it is for; none: every face's, or the program's.
struct OptionCase {
    std::string_view name;
    std::string_view face;
};

class OptionFaceTest : public ::testing::TestWithParam<OptionCase> {};

// A face's option is offered, and told in the help as the face's, where the
// face is built, and is an unknown option where it is not, as a face's own
// option is.
TEST_P(OptionFaceTest, IsOfferedWhereItsFaceIsBuilt) {
    const OptionCase& c = GetParam();
    const auto option =
        std::find_if(options().begin(), options().end(), [&](const Option& offered) { return offered.name == c.name; });
    if (!c.face.empty() && !face_is_built(c.face)) {
        EXPECT_EQ(option, options().end());
        const std::vector<std::string_view> arguments{c.name};
        EXPECT_EQ(parse_command_line(arguments).error, "unknown option '" + std::string(c.name) + "'");
        EXPECT_EQ(help_text("/usr/share/kalvenkuru").find("  " + std::string(c.name)), std::string::npos);
        return;
    }
    ASSERT_NE(option, options().end());
    for (const Face& face : faces()) EXPECT_EQ(option_fits(*option, face.name), c.face.empty() || face.name == c.face);
    const std::string told = option_help(*option);
    if (c.face.empty()) {
        EXPECT_EQ(told, option->help);
    } else {
        EXPECT_EQ(told, "In the " + std::string(c.face) + " face, " + std::string(option->help));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, OptionFaceTest,
                         ::testing::Values(OptionCase{"--seed", ""}, OptionCase{"--continue", ""},
                                           OptionCase{"--save-folder", ""}, OptionCase{"--user-save-folder", ""},
                                           OptionCase{"--bell", "plain"}, OptionCase{"--verbose", "plain"},
                                           OptionCase{"--pictures", "terminal"}, OptionCase{"--no-bell", "terminal"},
                                           OptionCase{"--square-pixels", "window"}, OptionCase{"--font", "window"},
                                           OptionCase{"--help", ""}, OptionCase{"--version", ""}),
                         kalvenkuru::testing::named_by([](const OptionCase& c) {
                             return kalvenkuru::testing::name_part(c.name.substr(2));
                         }));

TEST(OptionHelp, NamesTheFacesAnOptionIsFor) {
    const auto told = [](std::vector<std::string_view> faces) {
        return option_help(Option{"--x", "", "", std::move(faces), "does so.", nullptr});
    };
    EXPECT_EQ(told({}), "does so.");
    EXPECT_EQ(told({"window"}), "In the window face, does so.");
    EXPECT_EQ(told({"terminal", "window"}), "In the terminal and window faces, does so.");
    EXPECT_EQ(told({"terminal", "plain", "window"}), "In the terminal, plain and window faces, does so.");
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
