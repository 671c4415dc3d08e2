// The full-screen pictures: the opening picture "vansu" and the ending picture
// "vansu2", each a palette file (".pal") and an image file (".kuv").
#pragma once

#include <string_view>

#include "console/console.hpp"

namespace kalvenkuru {

// Shows the picture in the 320 x 200 graphics mode until a key is pressed (the
// key is taken) and returns to the cleared 80 x 25 text screen. A missing or
// broken file stops the program with the console's error stop.
void show_picture(Console& console, std::string_view base);

}  // namespace kalvenkuru
