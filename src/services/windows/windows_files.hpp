// The game's files on a Windows file system. Names are UTF-8 as the player
// typed them and become UTF-16 for Windows, so Finnish letters work in them.
// A bare name (no folder in it) lies in the player's saves folder; other
// names are relative to the current folder. Windows's special names
// (CON, NUL, COM1, ... with any extension, and the \\.\ and \\?\ forms)
// are never opened, as no device is a save.
#pragma once

#include <string>

#include "pc/files.hpp"

namespace kalvenkuru {

class WindowsFiles : public Files {
public:
    // `saves_folder` empty: bare names lie in the current folder.
    explicit WindowsFiles(std::string saves_folder);

    std::optional<FileError> read(const std::string& name, std::size_t limit,
                                  std::vector<std::uint8_t>& bytes) override;
    bool is_file(const std::string& name) override;
    // A complete new copy beside the old file, flushed, then put in its place
    // at once (ReplaceFileW keeps the old file's attributes and security; a
    // new file is moved into place with write-through). A file with other
    // names, or in a folder that takes no new file, is written in place in
    // one write and a flush instead.
    std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                    std::span<const BytesAt> writes) override;
    // The program's own folder, where the pictures lie beside it.
    std::vector<std::string> data_folders() override;

    // The name as Windows is to be given it, or why it is refused.
    std::optional<FileError> windows_name(const std::string& name, std::wstring& wide) const;

private:
    std::string saves_folder_;
};

// The error of a GetLastError() value.
FileError file_error_of(unsigned long error);

}  // namespace kalvenkuru
