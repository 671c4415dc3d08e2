// The automatic save kept in memory, for tests: what it holds, what it was
// told at each wait, and a failure it can be made to give.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "pc/automatic_save_store.hpp"

namespace kalvenkuru::testing {

class MemoryAutomaticSaveStore : public AutomaticSaveStore {
public:
    std::optional<std::vector<std::uint8_t>> bytes;  // none: there is no save
    std::optional<FileError> failure;                // every operation fails so
    int writes = 0;
    bool follows = false;
    std::optional<std::vector<std::uint8_t>> standing;         // the last hold_for_close, while it told a game
    std::optional<std::vector<std::uint8_t>> set_aside_bytes;  // what set_aside moved out of the way
    bool held = false;                                         // another game holds it

    std::optional<FileError> read(std::vector<std::uint8_t>& into) override {
        if (failure) return failure;
        if (!bytes) return FileError::NotFound;
        into = *bytes;
        return std::nullopt;
    }
    std::optional<FileError> write(std::size_t length, std::span<const BytesAt> values) override {
        if (failure) return failure;
        ++writes;
        bytes = file_of(length, values);
        return std::nullopt;
    }
    std::optional<FileError> remove() override {
        if (failure) return failure;
        bytes.reset();
        return std::nullopt;
    }
    std::string place() const override { return "memory"; }
    std::optional<FileError> set_aside() override {
        if (failure) return failure;
        set_aside_bytes = std::move(bytes);
        bytes.reset();
        return std::nullopt;
    }
    std::string set_aside_place() const override { return "memory.bad"; }
    bool held_by_another_game() const override { return held; }
    void hold_for_close(std::size_t length, std::span<const BytesAt> values) override {
        if (values.empty())
            standing.reset();
        else
            standing = file_of(length, values);
    }
    bool writes_on_close() const override { return follows; }

    static std::vector<std::uint8_t> file_of(std::size_t length, std::span<const BytesAt> values) {
        std::vector<std::uint8_t> file(length, 0);
        for (const BytesAt& value : values) {
            if (file.size() < value.offset + 4) file.resize(value.offset + 4, 0);
            std::copy(value.bytes.begin(), value.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(value.offset));
        }
        return file;
    }
};

}  // namespace kalvenkuru::testing
