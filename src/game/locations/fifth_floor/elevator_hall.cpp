#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// The elevator on the fifth floor: the card reader opens the keypad. Once the
// basement has been reached the hall is skipped and the keypad comes at once.
Location ElevatorHall(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tutkit hissiä ja toteat : ", {{"1) Kortinlukija"}, {"2) Katto"}},
                                                "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1") console.print_line("Tämä ilmeisesti lukee kortteja...");
        if (answer == "2") console.print_line("Tämä ei ole niitä elokuvakattoja, jotka voisi irrottaa...");
        return std::nullopt;
    };

    auto use_rules = [&]() -> Departure {
        // The card stays in the pocket.
        if (s.use_what == "magneettikortti" && s.use_on == "kortinlukija" && s.has_key_card == 1)
            return Location::ElevatorKeypad;
        return std::nullopt;
    };

    const Room hall{
        .title = "Hissi",
        .description =
            "Tämä hissi edustaa todennäköisesti ainoaa pakoreittiä tästä kerroksesta. Seinässä näkyy olevan "
            "jonkinlainen kortinlukija, jonka yhteydessä on numeronäppäinpaneeli.",
        .prompt = "Mitä haluat tehdä ? ",
        .commands = {{"p", go_to(Location::FifthFloorHub)},
                     {"t", examine},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin haluat käyttää ? ", use_rules)}},
    };
    // The test comes on the cleared screen, before anything of the hall is drawn.
    return run_passes(game, [&]() -> Departure {
        if (s.elevator_unlocked == 1) return Location::ElevatorKeypad;
        return room_pass(game, hall);
    });
}

}  // namespace kalvenkuru
