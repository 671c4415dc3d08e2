/*
 * Carries out the commands that need no room of their own: listing, giving, reading and combining.
 * They work on the slots of the game state, where 1 means the item is carried, and return no
 * location, so the caller decides what follows. Combining relies on use_what and use_on having
 * been filled in beforehand.
 */
#include "game/engine/shared_commands.hpp"

#include <string>

namespace kalvenkuru {
namespace {

// Pairs a slot, as a pointer to member, with its text, so one loop can test every item against
// whichever state is current.
struct InventoryItem {
    float GameState::*slot;
    const char* label;
};

// The listing follows this order; an item without a row here is never listed.
constexpr InventoryItem INVENTORY[] = {
    {&GameState::has_nail, "naula"},
    {&GameState::has_battery, "paristo"},
    {&GameState::has_clock, "kello"},
    {&GameState::has_truncheon, "pamppu"},
    {&GameState::has_key_card, "magneettikortti"},
    {&GameState::has_fertilizer, "lannoite  (huom. Vikkeri-ainesosa)"},
    {&GameState::has_tape, "teippi  (huom. Vikkeri-ainesosa)"},
    {&GameState::has_mirror, "peili"},
    {&GameState::has_toilet_paper, "wcpapru"},
    {&GameState::has_bomb, "pommi"},
    {&GameState::has_sledgehammer, "leka"},
    {&GameState::has_doll, "nukke"},
    {&GameState::has_doll_head, "nuken pää"},
    {&GameState::has_doll_torso, "nuken torso"},
    {&GameState::has_acid, "rikkihappo"},
    {&GameState::has_guide, "aikakoneen rakennusopas"},
    {&GameState::has_gold_coin, "kultaraha"},
    {&GameState::has_cigarette, "savuke (merkkiä Kulvo full flavor)"},
    {&GameState::has_excalibur, "excalibur, miekkojen miekka"},
};

}  // namespace

// Does not wait for a key itself: the text stays up because the caller's pass ends in a key wait.
void list_inventory(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("Tavarat jotka omistat : ", 1);
    print_carried_items(game);
}

void print_carried_items(Game& game) {
    for (const auto& item : INVENTORY) {
        if (game.state.*item.slot == 1) game.console.print_line(item.label);
    }
}

// Both answers are dropped, so nothing changes hands here; a room where giving matters has to name
// "a" among its own commands.
void give_prompt(Game& game) {
    game.console.ask("Mitä annat : ");
    game.console.ask("Kenelle : ");
}

void read_command(Game& game) {
    Console& console = game.console;
    const std::string answer = console.ask("Mitä haluat lukea ? ");
    if (answer == "aikakoneen rakennusopas" || (answer == "rakennusopas" && game.state.has_guide == 1)) {
        console.print_line(
            "Kirjassa on vain yksi lause (kirja on oikeasti ontto, tarkoitettu salapullolle) joka sekin tuntuu "
            "pelkältä hullun raapustukselta : Kytke herätyskello ja voimanlähde");
        console.print_line("aikajatkumokierteeseen kytkettyyn getkiradioon ja matkusta ajassa.");
    }
}

// Accepts the two ingredients in either order, but only in these exact spellings. With "teippi" on
// "lannoite" and both slots at 1, the text is printed, has_bomb becomes 1, and then both
// ingredient slots become 0, so repeating the use prints nothing.
void combine_step(Game& game) {
    GameState& s = game.state;
    const char* const bomb_made =
        "Mieleesi muistuu eräs Vikkeri-niksi, joten otat rullan ilmastointiteippiä ja lannoitesäkin ja teet jotain "
        "ja taas jotain ja nyt sinulla on pommi.";
    if (s.use_what == "teippi" && s.use_on == "lannoite" && s.has_tape == 1 && s.has_fertilizer == 1)
        game.console.print_line(bomb_made);
    if (s.use_what == "lannoite" && s.use_on == "teippi" && s.has_tape == 1 && s.has_fertilizer == 1)
        game.console.print_line(bomb_made);
    if (s.use_what == "teippi" && s.use_on == "lannoite" && s.has_tape == 1 && s.has_fertilizer == 1) s.has_bomb = 1;
    if (s.use_what == "lannoite" && s.use_on == "teippi" && s.has_tape == 1 && s.has_fertilizer == 1) s.has_bomb = 1;
    // The ingredients must be cleared last, since the tests above still need them at 1. Checking
    // toilet_bombed as well removes them even when has_bomb is no longer 1.
    if (s.has_bomb == 1 || s.toilet_bombed == 1) s.has_fertilizer = 0;
    if (s.has_bomb == 1 || s.toilet_bombed == 1) s.has_tape = 0;
}

}  // namespace kalvenkuru
