// Running a piece of a test in a child process: as an ordinary user even when
// the tests run as root (who may write anywhere), or with a limit set that
// the test runner itself should not live under.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvenkuru::testing {

// `body` returns whether all went as it should; `prepare` runs first in the
// child and returns false when the child cannot be made what it should be.
template <typename Prepare, typename Body>
void in_a_child(Prepare prepare, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare()) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// What another user sees.
template <typename Body>
void as_ordinary_user(Body body) {
    if (::geteuid() != 0) {
        EXPECT_TRUE(body());
        return;
    }
    in_a_child([] { return ::setgid(65534) == 0 && ::setuid(65534) == 0; }, body);
}

}  // namespace kalvenkuru::testing
