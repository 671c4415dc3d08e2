/*
 * The table holds small game parts written against Console, each paired with the keys to type and
 * the outcome a device must give. A harness picks a case from device_contract, feeds its keys to a
 * device and calls play_contract_case, which runs the game part on a new Console. Whatever the
 * game part learns comes back as plain text, so one string comparison serves values, key events
 * and the end of the program alike.
 */
#include "support/device_contract.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace kalvenkuru::testing {
namespace {

// The game at work between two waits: real time passes, the device is not asked.
void busy(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A two-byte key starting with NUL carries its code in the second byte, which is printed as a
// number: NUL followed by 'H' becomes "scan 72". Other keys pass through unchanged.
std::string event_text(const std::string& key) {
    if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string(static_cast<unsigned char>(key[1]));
    return key;
}

// The longest answer a prompt takes, as a player might paste it.
std::string longest_answer() {
    std::string answer;
    while (answer.size() < MAX_ANSWER_LENGTH) answer += "aikakoneen rakennusopas ";
    // The loop adds whole phrases and may overshoot, so the surplus is cut off. The phrase is
    // plain ASCII, so the cut can't split a UTF-8 character.
    answer.resize(MAX_ANSWER_LENGTH);
    return answer;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// cases stay valid.
const std::vector<ContractCase>& device_contract() {
    static const std::vector<ContractCase> cases = {
        {.name = "KeysTypedWhileTheGameIsBusyAreQueuedInOrder",
         .typed_before = "ab",
         .game =
             [](Console& console) {
                 busy(0.3);
                 std::string keys = console.poll_key();
                 keys += console.poll_key();
                 // The third poll must find nothing: with "ab" typed, the result is "ab|", and a
                 // repeated or invented key would show after the bar.
                 return keys + "|" + console.poll_key();
             },
         .result = "ab|"},
        {.name = "AWaitShowsTheScreenAndTakesTheNextKey",
         .typed_while_waiting = "x",
         .game =
             [](Console& console) {
                 console.print_line("ODOTAN NAPPIA");
                 return event_text(console.wait_any_key());
             },
         .result = "x",
         .seen = "ODOTAN NAPPIA"},
        {.name = "ALineIsTypedWithFinnishLetters",
         .typed_while_waiting = "käsi\r",
         .game = [](Console& console) { return console.ask("MITÄ KÄYTÄT ? "); },
         .result = "käsi",
         .seen = "MITÄ KÄYTÄT ?"},
        {.name = "ALineThatArrivesAllAtOnceIsTakenWhole",
         .typed_while_waiting = longest_answer() + "\r",
         .game = [](Console& console) { return console.ask("Mitä haluat lukea ? "); },
         .result = longest_answer()},
        {.name = "TextIsShownOnlyWhenTheGameWaits",
         .game =
             [](Console& console) {
                 console.print_line("EI VIELÄ NÄKYVISSÄ");
                 // The pause gives a device that draws too early time to show the line, yet the
                 // game part returns without ever waiting for a key.
                 busy(0.3);
                 return std::string("done");
             },
         .result = "done",
         .never_seen = "EI VIELÄ NÄKYVISSÄ"},
        {.name = "TheEndOfInputEndsTheGameCleanly",
         .input_ends = true,
         .game =
             [](Console& console) {
                 console.print_line("ODOTAN");
                 // This wait has to leave by throwing ProgramEnd with status 0. If it returns
                 // instead, the text below makes the case fail.
                 console.wait_any_key();
                 return std::string("a key came");
             },
         .result = "ended 0"},
        {.name = "TonesAndModeSwitchesAreTakenAndTheGameGoesOn",
         .typed_while_waiting = "y",
         .game =
             [](Console& console) {
                 console.play_tone(440, 1);
                 console.enter_graphics_mode();
                 console.graphics().frame.fill(1);
                 console.graphics().dac[3] = 63;
                 console.present();
                 console.leave_graphics_mode();
                 // The tone and the picture are not compared with anything; the proof is that this
                 // line is seen and the next key still arrives.
                 console.print_line("TAKAISIN TEKSTIIN");
                 return event_text(console.wait_any_key());
             },
         .result = "y",
         .seen = "TAKAISIN TEKSTIIN"},
        {.name = "TheClockMovesForwardAndSleepTakesItsTime",
         .game =
             [](Console& console) {
                 const double before = console.clock();
                 console.sleep(0.2);
                 double passed = console.clock() - before;
                 // From 86399.9 to 0.1 the difference is -86399.8, and adding a day gives the 0.2
                 // seconds that passed.
                 if (passed < 0) passed += 86400;  // midnight
                 // The lower bound leaves a little room for clock rounding, the upper one for a
                 // busy machine.
                 return std::string(passed >= 0.19 && passed < 2 ? "forward" : "passed " + std::to_string(passed));
             },
         .result = "forward"},
    };
    return cases;
}

std::string play_contract_case(const ContractCase& c, Device& device) {
    Console console(device);
    try {
        // Only ProgramEnd becomes a result; any other exception goes on to the caller.
        return c.game(console);
    } catch (const ProgramEnd& end) {
        return "ended " + std::to_string(end.status);
    }
}

}  // namespace kalvenkuru::testing
