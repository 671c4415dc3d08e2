/*
 * Offers the sledgehammer and turns the doll into two separate items at the guillotine. Examining
 * hands out the sledgehammer, which the café accepts as a weapon; using runs use_rules, which
 * calls behead_doll when the right pair is named. The head made here is what the witch asks for.
 * Neither action names a destination, so "p" is the way back to the hub among the commands written
 * here.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// Medieval torture devices: the sledgehammer to take, and the guillotine that
// splits the rest room's doll into a head and a torso.
Location InterrogationRoom(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tässä huoneessa tekemäsi havainnot : ",
                                                {{"1) Giljotiini"},
                                                 {"2) Selkäranganvenytin"},
                                                 {"3) Rap-levyjen kokoelma"},
                                                 {"4) Peukaloruuvi"},
                                                 {"5) Leka", s.has_sledgehammer == 0}},
                                                "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1") console.print_line("Aito ranskalainen malli, terävä ja toimintakunnossa.");
        if (answer == "2") console.print_line("Sanokaa hyvästit piilokoroille!");
        if (answer == "3") console.print_line("Tässä onkin kidutuslaitteista julmin. Et uskalla koskea näihin.");
        if (answer == "4") console.print_line("Muistat, että Ruotsinopettajallasi oli aikoinaan samanlainen...");
        // The number works even after the sledgehammer has been taken and left the list. The inner
        // test then keeps the pick-up text from printing again, and setting the flag to 1 once
        // more has no effect.
        if (answer == "5") {
            if (s.has_sledgehammer == 0)
                console.print_line("Kaksikymmentäkiloinen teräsleka. Jaksat juuri ja juuri kantaa sen.");
            s.has_sledgehammer = 1;
        }
        return std::nullopt;
    };

    // The doll slot is cleared last, so the steps before it still see the doll.
    auto behead_doll = [&] {
        console.print_line("Mestaat julmasti nuken ja naurat päälle makeasti.");
        // One doll becomes a head and a torso, each with its own flag, so the head can be given
        // away while the torso stays. doll_beheaded is separate from both and isn't reset when the
        // witch takes the head.
        s.has_doll_head = 1;
        s.has_doll_torso = 1;
        s.doll_beheaded = 1;
        s.has_doll = 0;
    };

    auto use_rules = [&]() -> Departure {
        // Accepts the pair in either order: doll on guillotine here, guillotine on doll in the
        // next test. The two can't both fire in one call, because use_what holds a single word and
        // has_doll is 0 after the first. That same check stops a second beheading later, when the
        // player no longer has a whole doll.
        if (s.use_what == "nukke" && s.has_doll == 1 && s.use_on == "giljotiini") behead_doll();
        if (s.use_what == "giljotiini" && s.has_doll == 1 && s.use_on == "nukke") behead_doll();
        return std::nullopt;
    };

    const Room room{
        .title = "Kuulusteluhuone",
        .describe = [&]() -> Departure {
            console.print_line(
                "Kuulusteluhuone on tarkoitettu hullujen henkisen hyvinvoinnin ylläpitoon. Heitä kuulustellaan ja "
                "varmistetaan, etteivät he tiedä liikaa ulkomaailmasta.");
            console.print_line(
                "Ainoa erikoisuus tässä huoneessa on se, että se koostuu lähinnä keskiaikaisista kidutuslaitteista...");
            return std::nullopt;
        },
        .empty_lines = false,
        .prompt = "Mitä haluat tehdä ? ",
        .commands = {{"t", examine},
                     {"k", use_action(game, "Mitä käytät : ", "Mihin käytät : ", use_rules)},
                     {"p", go_to(Location::FifthFloorHub)}},
    };
    return run_room(game, room);
}

}  // namespace kalvenkuru
