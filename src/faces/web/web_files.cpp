#include "faces/web/web_files.hpp"

#include "faces/web/page_bridge.hpp"

namespace kalvenkuru {

std::optional<FileError> WebFiles::read(const std::string& name, std::size_t limit, std::vector<std::uint8_t>& bytes) {
    const int length = page::file_read(name.c_str(), static_cast<double>(limit));
    if (length < 0) return static_cast<FileError>(-1 - length);
    bytes.resize(static_cast<std::size_t>(length));
    page::take_read(bytes.data());
    return std::nullopt;
}

bool WebFiles::is_file(const std::string& name) { return page::file_exists(name.c_str()); }

std::optional<FileError> WebFiles::update(const std::string& name, std::size_t minimum_length,
                                          std::span<const BytesAt> writes) {
    std::vector<std::uint8_t> packed;
    packed.reserve(writes.size() * 8);
    for (const BytesAt& write : writes) {
        const auto offset = static_cast<std::uint32_t>(write.offset);
        for (int shift = 0; shift < 32; shift += 8) packed.push_back(static_cast<std::uint8_t>(offset >> shift));
        packed.insert(packed.end(), write.bytes.begin(), write.bytes.end());
    }
    const int result = page::file_update(name.c_str(), static_cast<double>(minimum_length), packed.data(),
                                         static_cast<int>(writes.size()));
    if (result != 0) return static_cast<FileError>(result - 1);
    return std::nullopt;
}

std::vector<std::string> WebFiles::data_folders() { return {"data"}; }

}  // namespace kalvenkuru
