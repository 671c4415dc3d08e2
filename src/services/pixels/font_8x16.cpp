#include "services/pixels/font_8x16.hpp"

namespace kalvenkuru {

const Font* font_named(std::string_view name) {
    if (name == "bold") return &TERMINUS_BOLD_8X16;
    if (name == "unifont") return &UNIFONT_8X16;
    return nullptr;
}

}  // namespace kalvenkuru
