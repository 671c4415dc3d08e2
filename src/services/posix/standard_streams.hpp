// The three standard streams, made sure of before anything else opens a file.
#pragma once

namespace kalvenkuru {

// Opens /dev/null, for reading only, on each of standard input, output and
// error that was closed when the game started (as `kalvenkuru <&-` leaves
// it), so that no file the game opens itself, such as its signal pipe, takes
// one of their numbers. A closed input then reads as one that has ended, and
// a write to a closed output still fails, as it would have. Throws
// std::runtime_error if /dev/null cannot be opened.
void hold_closed_standard_streams();

}  // namespace kalvenkuru
