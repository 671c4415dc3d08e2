// Everything a game in progress remembers: 33 numbered slots, saved in this
// order, and the two answers of the last use command, which are not saved.
#pragma once

#include <array>
#include <string>

namespace kalvenkuru {

// Holds the progress of one game as plain values that can be copied as a whole. The numbered
// members are floats because each is saved as a four-byte single, and SLOTS reaches them through
// member pointers, so saving and loading are simple loops over slot numbers. The order in SLOTS
// decides the place in the file; moving a member within the struct alone changes nothing there,
// while reordering SLOTS would give old saves another meaning.
struct GameState {
    float cafe_looted = 0;               // 1
    float has_clock = 0;                 // 2
    float well_clock_gone = 0;           // 3: nothing sets it
    float device_clock_connected = 0;    // 4
    float device_battery_connected = 0;  // 5
    float device_coin_paid = 0;          // 6
    float has_tape = 0;                  // 7
    float has_fertilizer = 0;            // 8
    float has_sledgehammer = 0;          // 9
    float has_acid = 0;                  // 10
    float dungeon_lock_open = 0;         // 11
    float secret_passage_found = 0;      // 12
    float has_guide = 0;                 // 13
    float doll_beheaded = 0;             // 14
    float has_doll_head = 0;             // 15
    float has_doll_torso = 0;            // 16
    float witch_rewarded = 0;            // 17
    float has_doll = 0;                  // 18
    float has_nail = 0;                  // 19
    float has_battery = 0;               // 20
    float has_truncheon = 0;             // 21
    float has_cigarette = 0;             // 22
    float has_excalibur = 0;             // 23
    float cigarette_given = 0;           // 24
    float has_key_card = 0;              // 25
    float elevator_unlocked = 0;         // 26
    // Slot 27 starts at byte 26 * 128 = 3328 of a save. The initial 0 names no hub, so resuming
    // needs this set first.
    float floor = 0;                     // 27: 5 fifth floor, 1 basement, 3 Nubia
    float has_mirror = 0;                // 28
    float has_toilet_paper = 0;          // 29
    float has_bomb = 0;                  // 30
    float toilet_bombed = 0;             // 31
    float has_gold_coin = 0;             // 32
    // The last slot starts at byte 4096, and its four bytes bring the minimum file length to 4100.
    float madman_coin_flag = 0;          // 33: nothing sets it

    // These two have no entry in SLOTS, so loading a file leaves them as they were.
    std::string use_what;
    std::string use_on;
};

// This sizes SLOTS, bounds the save and load loops and sets the minimum file length. Raise it
// together with a new entry at the end of SLOTS: with an entry too few, the last member pointer
// would be null and must not be used.
inline constexpr int SLOT_COUNT = 33;

// The slots in save order: SLOTS[n - 1] is slot n.
inline constexpr std::array<float GameState::*, SLOT_COUNT> SLOTS = {
    &GameState::cafe_looted,
    &GameState::has_clock,
    &GameState::well_clock_gone,
    &GameState::device_clock_connected,
    &GameState::device_battery_connected,
    &GameState::device_coin_paid,
    &GameState::has_tape,
    &GameState::has_fertilizer,
    &GameState::has_sledgehammer,
    &GameState::has_acid,
    &GameState::dungeon_lock_open,
    &GameState::secret_passage_found,
    &GameState::has_guide,
    &GameState::doll_beheaded,
    &GameState::has_doll_head,
    &GameState::has_doll_torso,
    &GameState::witch_rewarded,
    &GameState::has_doll,
    &GameState::has_nail,
    &GameState::has_battery,
    &GameState::has_truncheon,
    &GameState::has_cigarette,
    &GameState::has_excalibur,
    &GameState::cigarette_given,
    &GameState::has_key_card,
    &GameState::elevator_unlocked,
    &GameState::floor,
    &GameState::has_mirror,
    &GameState::has_toilet_paper,
    &GameState::has_bomb,
    &GameState::toilet_bombed,
    &GameState::has_gold_coin,
    &GameState::madman_coin_flag,
};

}  // namespace kalvenkuru
