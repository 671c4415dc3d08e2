/*
 * Runs a room whose state changes outlive the visit: taken items, a spent bomb and the damaged
 * bowl are flags in game.state. The position in the wall texts is a local instead, drawn once per
 * visit and moved on by each reading. Examining picks up items and reads the wall, while the use
 * rules handle the bowl. Only the p command names another location here.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {
namespace {

// The order matters, as the texts are shown in rotation. The last one spells out keypad_code, so
// those two must change together. The limits 5 and 6 in Toilet follow from the number of texts.
const char* const WALL_TEXTS[] = {
    "Vaprio tulee, oletko valmis?",
    "Kortsu, ota minut kyytiin!",
    "Tässä talossa noudatetaan termodynamiikan lakeja!",
    "Jos neliön muotoiseen reikään tungetaan pallo, saadaan ongelma.",
    "Hissiin: yksi, kolme kertaa se, sen neliö ja kahden viimeisen erotus.",
};

}  // namespace

Location Toilet(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;
    int wall_text_index = game.random_whole(5);

    auto read_wall = [&] {
        // The index moves before it is used, so the first text shown is the one after the number
        // drawn. From 4 it goes to 5 and shows WALL_TEXTS[4]; from 5 it goes to 6, wraps to 1 and
        // shows WALL_TEXTS[0].
        wall_text_index = wall_text_index + 1;
        if (wall_text_index == 6) wall_text_index = 1;
        console.print_heading("Seinällä lukee :", 1);
        console.print_line(WALL_TEXTS[wall_text_index - 1]);
    };

    auto examine = [&]() -> Departure {
        const std::string answer =
            examine_list(game, "Tutkit huonetta ja toteat :",
                         {{"1) WC-paperirulla", s.has_toilet_paper == 0},
                          {"2) Törkyinen peili (heijastavia kohtiakin löytyy)", s.has_mirror == 0},
                          {"3) Pönttö"},
                          {"4) Seinä"}},
                         "Mitä haluat tutkia lähemmin ", true);
        // Repeats the condition given with the list entry, so answering 1 once the roll is taken
        // does nothing. The mirror works the same way.
        if (answer == "1" && s.has_toilet_paper == 0) {
            console.print_line("Sullot taskuusi paperirullan.");
            s.has_toilet_paper = 1;
        }
        if (answer == "2" && s.has_mirror == 0) {
            console.print_line("Tunget taskuusi peilin");
            s.has_mirror = 1;
        }
        if (answer == "3") {
            console.print_line(s.toilet_bombed == 1 ? "Pönttö on kärsinyt lieviä räjähdevaurioita."
                                                    : "Pönttö on pultattu lujasti lattiaan kiinni.");
        }
        if (answer == "4") read_wall();
        return std::nullopt;
    };

    auto use_rules = [&]() -> Departure {
        if (s.use_what == "käsi" && s.use_on == "pönttö")
            console.print_line("Upotat kätesi paskaan, muttet löydä mitään.");
        // The bomb must be carried and is used up here, so this can't be repeated with the same
        // one. The toilet_bombed flag is what later changes the text for examining the bowl.
        if (s.use_what == "pommi" && s.use_on == "pönttö" && s.has_bomb == 1) {
            console.print_line("Tunget räjähteen pönttöön ja vedät nupista. Pummm.");
            s.toilet_bombed = 1;
            s.has_bomb = 0;
        }
        return std::nullopt;
    };

    const Room toilet{
        .title = "WC",
        .describe = [&]() -> Departure {
            console.print_line(
                "Paikannat hajunlähteen ja astut toilettiin. WC näyttää lähinnä ydinjätteen varastointipaikalta. "
                "Seinillä on hullujen kirjoituksia, lavuaari on tukossa, pönttöön ei edes kannata katsoa. "
                "Käsipyyhepaperit ovat olleet loppu paperin keksimisestä asti.");
            console.print_line("Käsipyyhepaperit ovat olleet loppu paperin keksimisestä asti.");
            return std::nullopt;
        },
        .prompt = "Mitä haluat tehdä? ",
        .commands = {{"t", examine},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin haluat käyttää  ? ", use_rules)},
                     {"p", go_to(Location::FifthFloorHub)}},
    };
    return run_room(game, toilet);
}

}  // namespace kalvenkuru
