// The words the faces that tell the game add to the game's own: what a listener needs that
// the screen shows only to the eye (the maze's window, the keypad, when a
// key goes on, how the game ended). All of them are here, in one place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvenkuru {

// Typed at any wait, it tells the page again in full instead of answering.
inline constexpr std::string_view RETELL_WORD = "uudelleen";

// A page that waits for any key.
inline constexpr std::string_view ENTER_GOES_ON = "Enter jatkaa.";

// The maze: how to move, said on entering it; a step that a wall stopped.
inline constexpr std::string_view MAZE_KEYS =
    "Sokkelo. Liiku kirjaimilla u ylös, d alas, l vasemmalle, r oikealle; esc lopettaa pelin.";
// The same where the keys are the keyboard's own (the page).
inline constexpr std::string_view MAZE_ARROW_KEYS = "Sokkelo. Liiku nuolinäppäimillä; Esc lopettaa pelin.";
inline constexpr std::string_view WALL = "Seinä.";
// A step after which the same ways are open as before.
inline constexpr std::string_view SAME_WAYS = "Samoin.";

// The four ways next to the player that are open, as "Vapaana: ylös, alas.".
struct OpenWays {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    friend bool operator==(const OpenWays&, const OpenWays&) = default;
};
std::string open_ways_words(const OpenWays& ways);

// The keypad's keys row by row, and what it asks for.
std::string keypad_words(const std::vector<std::string>& rows);
inline constexpr std::string_view KEYPAD_ASKS = "Näppäile koodi numero kerrallaan.";

// How the game ended, and how to go on from it.
enum class GameEnding { Won, Escaped, Stopped, Ended };
std::string ending_words(GameEnding ending, bool can_continue);

}  // namespace kalvenkuru
