#include "faces/told_words.hpp"

namespace kalvenkuru {

std::string open_ways_words(const OpenWays& ways) {
    std::string words;
    const auto add = [&words](bool open, std::string_view way) {
        if (!open) return;
        words += words.empty() ? "Vapaana: " : ", ";
        words += way;
    };
    add(ways.up, "ylös");
    add(ways.down, "alas");
    add(ways.left, "vasemmalle");
    add(ways.right, "oikealle");
    return words.empty() ? "Ei vapaata suuntaa." : words + ".";
}

std::string keypad_words(const std::vector<std::string>& rows) {
    std::string words = "Numeronäppäimistö, rivi kerrallaan: ";
    for (std::size_t i = 0; i < rows.size(); ++i) words += (i == 0 ? "" : "; ") + rows[i];
    return words + ".";
}

std::string ending_words(GameEnding ending, bool can_continue) {
    std::string words;
    switch (ending) {
        case GameEnding::Won:
            words = "Peli päättyi: pääsit pakoon ja voitit.";
            break;
        case GameEnding::Escaped:
            words = "Peli päättyi: painoit esc sokkelossa.";
            break;
        case GameEnding::Stopped:
            words = "Peli keskeytyi.";
            break;
        case GameEnding::Ended:
            words = "Peli päättyi.";
            break;
    }
    if (can_continue) words += " Jatka viimeisestä käytävästä: kalvenkuru --plain --continue.";
    return words;
}

}  // namespace kalvenkuru
