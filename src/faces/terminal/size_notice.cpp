#include "faces/terminal/size_notice.hpp"

#include <sstream>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

std::size_t length_of(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        next_utf8(utf8, pos);
        ++count;
    }
    return count;
}

// The first `count` characters of a UTF-8 word and the rest.
std::pair<std::string, std::string> split_at(const std::string& word, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < word.size(); ++i) next_utf8(word, pos);
    return {word.substr(0, pos), word.substr(pos)};
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view text, int columns, int rows) {
    std::vector<std::string> lines;
    if (columns < 1 || rows < 1) return lines;
    const auto width = static_cast<std::size_t>(columns);
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        // Whole words wrap; only a word longer than a line is cut.
        while (length_of(word) > width) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            auto [head, tail] = split_at(word, width);
            lines.push_back(head);
            word = tail;
        }
        if (word.empty()) continue;
        if (line.empty()) {
            line = word;
        } else if (length_of(line) + 1 + length_of(word) <= width) {
            line += " " + word;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(rows);
    return lines;
}

std::vector<std::string> size_notice(int columns, int rows) {
    const std::string text = "Suurenna ikkunaa: Kalvenkuru tarvitsee vähintään " + std::to_string(SCREEN_COLUMNS) +
                             " × " + std::to_string(FEWEST_ROWS) + " merkkiä. Nyt ikkunassa on " +
                             std::to_string(columns) + " × " + std::to_string(rows) + ".";
    return wrap_words(text, columns, rows);
}

}  // namespace kalvenkuru
