/*
 * Passes the game's automatic save to the page's storage through the bridge, packing the writes on
 * the way out and turning the page's result numbers back into FileError or nothing.
 */
#include "faces/web/web_automatic_save_store.hpp"

#include "faces/web/page_bridge.hpp"

namespace kalvenkuru {

std::optional<FileError> WebAutomaticSaveStore::read(std::vector<std::uint8_t>& bytes) {
    const int length = page::automatic_read();
    // A negative length carries the error: -1 is the FileError numbered 0, -3 the one numbered 2.
    // `bytes` is left as it was then.
    if (length < 0) return static_cast<FileError>(-1 - length);
    // The room must be made before the bytes are taken, as the bridge copies to the bare pointer.
    bytes.resize(static_cast<std::size_t>(length));
    page::automatic_take_read(bytes.data());
    return std::nullopt;
}

std::optional<FileError> WebAutomaticSaveStore::write(std::size_t length, std::span<const BytesAt> writes) {
    return page::error_of(page::automatic_write(static_cast<double>(length), page::packed(writes)));
}

std::optional<FileError> WebAutomaticSaveStore::remove() { return page::error_of(page::automatic_remove()); }

bool WebAutomaticSaveStore::held_by_another_game() const { return page::automatic_held_elsewhere(); }

std::string WebAutomaticSaveStore::place() const { return "the browser's storage for this page"; }

void WebAutomaticSaveStore::hold_for_close(std::size_t length, std::span<const BytesAt> writes) {
    page::automatic_save_hold_for_close(static_cast<double>(length), page::packed(writes));
}

}  // namespace kalvenkuru
