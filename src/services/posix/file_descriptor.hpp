// An open file descriptor, closed when it goes.
#pragma once

#include <unistd.h>

#include <utility>

namespace kalvenkuru {

// Owns one descriptor, -1 meaning none; copying is deleted because two owners would close the same
// number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.release();
        }
        return *this;
    }
    int get() const { return fd_; }
    // The caller must now close the descriptor; the -1 left behind keeps the destructor from doing
    // so.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace kalvenkuru
