// Files kept in memory, for tests: names map to their bytes; a name can also
// be made a folder, a file that cannot be read, or a full disk.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pc/files.hpp"

namespace kalvenkuru::testing {

class MemoryFiles : public Files {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> unreadable;   // there, but every read or write is refused
    std::set<std::string> directories;  // folders other than the current one
    std::vector<std::string> folders{""};
    bool disk_full = false;

    std::optional<FileError> read(const std::string& name, std::size_t limit,
                                  std::vector<std::uint8_t>& bytes) override {
        if (unreadable.count(name)) return FileError::AccessDenied;
        auto found = files.find(name);
        if (found == files.end()) return folder_exists(name) ? FileError::NotFound : FileError::PathNotFound;
        bytes.assign(found->second.begin(),
                     found->second.begin() + static_cast<std::ptrdiff_t>(std::min(limit, found->second.size())));
        return std::nullopt;
    }

    bool is_file(const std::string& name) override { return files.count(name) != 0 || unreadable.count(name) != 0; }

    std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                    std::span<const BytesAt> writes) override {
        if (unreadable.count(name)) return FileError::AccessDenied;
        if (!folder_exists(name)) return FileError::PathNotFound;
        std::vector<std::uint8_t> bytes = files[name];
        std::size_t length = std::max(bytes.size(), minimum_length);
        for (const BytesAt& write : writes) length = std::max(length, write.offset + write.bytes.size());
        if (disk_full && length > bytes.size()) {
            if (files[name].empty()) files.erase(name);
            return FileError::DiskFull;
        }
        bytes.resize(length, 0);
        for (const BytesAt& write : writes)
            std::copy(write.bytes.begin(), write.bytes.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(write.offset));
        files[name] = std::move(bytes);
        return std::nullopt;
    }

    std::vector<std::string> data_folders() override { return folders; }

    // A file of the repository, brought in under a name of its own.
    void copy_in(const std::string& name, const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        files[name].assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    bool folder_exists(const std::string& name) const {
        const auto slash = name.rfind('/');
        return slash == std::string::npos || directories.count(name.substr(0, slash)) != 0;
    }
};

}  // namespace kalvenkuru::testing
