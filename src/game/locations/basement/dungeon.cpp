/*
 * Guards the dungeon with a padlocked door and, once inside, lets the player find the secret
 * passage to TunnelMouth. The describe step runs door_scene while dungeon_lock_open isn't 1;
 * failing there sends the player back to the hub, success falls through to the inside. Both the
 * opened lock and the found passage are kept in GameState, so they outlast this call.
 */
#include "game/engine/room.hpp"
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {

Location Dungeon(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    // The steel door: only the acid gets past the padlock, and then the inside
    // follows on the same screen.
    auto door_scene = [&]() -> Departure {
        console.print_line(
            "Olet vankityrmän ovella. Ovi on taottu metrinpaksuisesta teräksestä, etkä saa sitä liikkumaan. Ovessa "
            "roikkuu satakiloinen munalukko, joka sinun täytyisi nujertaa.");
        const std::string answer = console.ask("Mitä haluat käyttää lukkoon ? ");
        // The right word alone isn't enough; the acid must also be owned. Pouring it leaves
        // has_acid at 1.
        const bool acid_works = answer == "rikkihappo" && s.has_acid == 1;
        if (acid_works) {
            console.print_line("Kaadat lukkoon vihreätä(?!) nestettä, ja lukko tippuu lattialle kuplivana möttinä.");
            s.dungeon_lock_open = 1;
        }
        if (!acid_works) {
            console.print_line("Mitään ei tapahdu.");
            console.wait_key();
            return Location::BasementHub;
        }
        return std::nullopt;
    };

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tutkit tyrmää ja toteat : ", {{"1) Seinä"}, {"2) Luuranko"}},
                                                "Mitä haluat kopeloida lähemmin ? ");
        if (answer == "1") {
            std::string go_in;
            // The found case has to be tested before the unfound one. In the other order, the
            // first search would set the flag to 1 and the second test would then ask the same
            // question again.
            if (s.secret_passage_found == 1) go_in = console.ask("Näet salakäytävän. Menetkö sinne (k/e) ? ");
            if (s.secret_passage_found == 0) {
                go_in =
                    console.ask("Tutkit seinää muutaman tunnin ajan ja löydät salakäytävän. Menetkö sinne (k/e) ? ");
                // Set before the answer is looked at, so a player who declines still finds the
                // passage known next time.
                s.secret_passage_found = 1;
            }
            if (go_in == "k") return Location::TunnelMouth;
        }
        if (answer == "2") console.print_line("Hienoa, kaksipäinen luuranko.");
        return std::nullopt;
    };

    const Room dungeon{
        .title = "Vankityrmä",
        .describe = [&]() -> Departure {
            if (s.dungeon_lock_open != 1) {
                // Tests whether a location was returned at all, not which one. An empty result
                // means the lock has just given way.
                if (Departure next = door_scene()) return next;
            }
            console.print_line();
            console.print_line(
                "Olet vankityrmän sisällä. Nurkassa on luuranko, jolla näyttäisi olleen ylimääräinen pää.");
            return std::nullopt;
        },
        .prompt = "Mitä haluat tehdä ? ",
        .commands = {{"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin haluat käyttää ? ", nullptr)},
                     {"p", go_to(Location::BasementHub)},
                     {"t", examine}},
    };
    return run_room(game, dungeon);
}

}  // namespace kalvenkuru
