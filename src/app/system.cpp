// The command line's system on POSIX. user_save_folder() and
// make_save_folder() are the POSIX services' own, as save_folder.hpp declares
// them.
#include "app/system.hpp"

#include <unistd.h>

#include "services/posix/save_folder.hpp"
#include "services/posix/standard_streams.hpp"

namespace kalvenkuru {

void prepare_standard_streams() { hold_closed_standard_streams(); }

bool player_at_the_keyboard() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

std::string no_user_save_folder_reason() { return "neither XDG_DATA_HOME nor HOME names one"; }

}  // namespace kalvenkuru
