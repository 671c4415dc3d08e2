/*
 * Runs one room where a typed gift is matched against flags in game.state and becomes an exchange
 * of items. The gift is kept in s.use_what, which belongs to the shared state, while the receiver
 * lives only as long as the command. Giving and examining return no destination; the p command
 * names the hub as the next location.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// The madman who begs for a cigarette and pays for it with a gold coin.
Location MadmanRoom(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto give = [&]() -> Departure {
        s.use_what = console.ask("Mitä haluat antaa ? ");
        const std::string receiver = console.ask("Kenelle ? ");
        // Tested afresh at each call against the live state. Both calls below agree on a
        // successful trade, since printing changes none of these values. Setting cigarette_given
        // then makes the test false, so the message has to come before the flag.
        auto trade = [&] {
            return s.use_what == "savuke" && s.has_cigarette == 1 && receiver == "hullu" && s.cigarette_given == 0;
        };
        if (trade()) console.print_line("Annat miehelle sauhukkeen ja mies antaa sinulle ikionnellisena kultarahan.");
        if (trade()) s.cigarette_given = 1;
        // These look only at the slots: after the trade every give here takes the
        // cigarette and hands the coin out again.
        if (s.cigarette_given == 1) s.has_cigarette = 0;
        if (s.cigarette_given == 1 && s.madman_coin_flag == 0) s.has_gold_coin = 1;
        return std::nullopt;
    };

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(
            game, "Vilkuilet ympärillesi ja näet : ", {{"1) Hullu"}, {"2) Seinä"}, {"3) Lattia"}, {"4) Katto"}},
            "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1")
            console.print_line(
                "Tämä mies on selvästikin lääkityksensä ansainnut. Yrität tunkea miehen taskuusi, mutta epäonnistut.");
        if (answer == "2") console.print_line("Tämä seinä on extra-pehmustettu.");
        if (answer == "3") console.print_line("Tämä lattia on extra-pehmustettu.");
        if (answer == "4") console.print_line("Tämä katto on extra-pehmustettu.");
        return std::nullopt;
    };

    // The commands hold references to the locals above, so this room must not be kept beyond the
    // call.
    const Room room{
        .title = "Hullun huone #1",
        .description =
            "Ihmetykseksesi ovi on raollaan. Tässä huoneessa on ilmeisen tunkkainen ilmapiiri. Nurkassa kyyhöttää "
            "hullu, joka jatkuvasti hokee : 'Voinko minä saada savukkeen?'.",
        .prompt = "Mitä teet ? ",
        .commands = {{"a", give},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin ? ", nullptr)},
                     {"t", examine},
                     {"p", go_to(Location::FifthFloorHub)}},
    };
    return run_room(game, room);
}

}  // namespace kalvenkuru
