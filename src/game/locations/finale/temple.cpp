/*
 * Runs the room where three carried items are moved into a device that opens the way to the time
 * travel. The use rules turn each has_ flag into a matching device_ flag, and the lever, reached
 * through examine, checks all three. The device flags live in game.state, so the parts can be
 * fitted in any order and over several visits.
 */
#include "game/engine/room.hpp"
#include "game/locations/finale/finale.hpp"

namespace kalvenkuru {

Location Temple(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto give = [&]() -> Departure {
        // Overwrites the shared use_what even though nothing is given; no item flag changes.
        s.use_what = console.ask("Mitä haluat antaa ? ");
        console.ask("Kenelle ? ");  // no one in the temple takes anything
        return std::nullopt;
    };

    auto use_rules = [&]() -> Departure {
        // Two names are accepted for the same clock. Clearing has_clock makes a second try match
        // nothing, so the item can't be both carried and connected. The battery and the coin
        // follow the same pattern.
        if ((s.use_what == "kello" || s.use_what == "herätyskello") && s.use_on == "laite" && s.has_clock == 1) {
            s.device_clock_connected = 1;
            console.print_line("Kytket herätyskellon laitteeseen.");
            s.has_clock = 0;
        }
        if (s.use_what == "paristo" && s.use_on == "laite" && s.has_battery == 1) {
            s.device_battery_connected = 1;
            console.print_line("Kytket pariston laitteeseen.");
            s.has_battery = 0;
        }
        if (s.use_what == "kultaraha" && s.use_on == "laite" && s.has_gold_coin == 1) {
            s.device_coin_paid = 1;  // the coin drops in without a word
            s.has_gold_coin = 0;
        }
        return std::nullopt;
    };

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(
            game, "Vilkuilet ympärillesi ja näet : ", {{"1) Laite"}, {"2) Pallervo"}, {"3) Tompero"}, {"4) Vipu"}},
            "Mitä haluat tutkia lähemmin ? ");
        if (answer == "2")
            console.print_line(
                "Kaikkien aikojen suurmies Pallervo, tuo nuubialaisten puolijumala, tuijottaa sinua joka seinältä: "
                "hänen "
                "kuviaan on kaikkialla. Nurkassa roikkuu lisäksi jonkun televisionäyttelijän kuva.");
        if (answer == "3")
            console.print_line(
                "Tompero kulkee aina Pallervon kintereillä, joten tietysti Tomperon kuvat riippuvat Pallervon "
                "kuvien vieressä.");
        if (answer == "1")
            console.print_line(
                "Tutkit laitetta ja toteat, että tämähän on aikajatkumokierteeseen kytketty getkiradio. "
                "Käyttökertamaksu : 1 kultaraha.");
        // This test must stand before the plain lever text, which would otherwise be printed on
        // success too. With coin and clock in place but device_battery_connected still 0, it fails
        // and the next line answers instead. The three flags are left set when the player departs.
        if (answer == "4" && s.device_coin_paid == 1 && s.device_clock_connected == 1 &&
            s.device_battery_connected == 1)
            return Location::TimeTravel;
        if (answer == "4") console.print_line("Riuhdot vipua apinan raivolla, mutta mitään ei tapahdu.");
        return std::nullopt;
    };

    const Room temple{
        .title = "Temppeli",
        .description =
            "Olet muinaisessa nuubialaisessa temppelissä. Keskellä temppeliä on oudon näköinen häkkyrä. "
            "Seinillä on Pallervo:n kuvia(?).",
        .prompt = "Mitä teet ? ",
        .commands = {{"a", give},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin ? ", use_rules)},
                     {"t", examine},
                     {"p", go_to(Location::NubiaHub)}},
    };
    return run_room(game, temple);
}

}  // namespace kalvenkuru
