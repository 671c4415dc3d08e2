#include "services/posix/standard_streams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace kalvenkuru {

void hold_closed_standard_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken, and every lower one is open.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held != stream) {
            if (held >= 0) ::close(held);
            throw std::runtime_error("cannot open /dev/null in place of a closed standard stream");
        }
    }
}

}  // namespace kalvenkuru
