/*
 * Changes bytes of a file, or creates it, so that a failure midway leaves the old contents whole
 * where possible. The usual path copies the old file to a temporary in the same folder, applies
 * the writes there, flushes, and swaps it in by name. Files with several names or reached through
 * a link, and folders that refuse a new file, are patched in place instead, without that
 * protection. Steps hand back a Windows error code with 0 for success, which is turned into a
 * FileError only at the end.
 */
#include "services/windows/file_replace.hpp"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "services/windows/windows_files.hpp"

namespace kalvenkuru {
namespace {

constexpr DWORD CHUNK = 1 << 16;

// What a failed step leaves: the GetLastError() value, or 0 for success.
using Status = DWORD;

// Owns one Windows handle and closes it once. Assigning from another closes the one held and
// empties the source, and close() may be called early because the destructor then finds nothing
// left to close.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = other.handle_;
            other.handle_ = INVALID_HANDLE_VALUE;
        }
        return *this;
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void close() {
        if (valid()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// The offset travels in the OVERLAPPED, so the handle's own file position does not matter. Reading
// at or past the end counts as success with `got` at 0, which lets callers tell the end from a
// failure.
Status read_at(HANDLE file, char* bytes, DWORD count, ULONGLONG at, DWORD& got) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    got = 0;
    if (ReadFile(file, bytes, count, &got, &where)) return 0;
    const Status error = GetLastError();
    return error == ERROR_HANDLE_EOF ? 0 : error;
}

// Loops because one call takes at most CHUNK bytes and may write fewer: 100000 bytes go out as
// 65536 and then 34464.
Status write_at(HANDLE file, const char* bytes, std::size_t count, ULONGLONG at) {
    while (count > 0) {
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD wrote = 0;
        if (!WriteFile(file, bytes, static_cast<DWORD>(std::min<std::size_t>(count, CHUNK)), &wrote, &where))
            return GetLastError();
        // A write that succeeds with nothing written would otherwise repeat this loop forever.
        if (wrote == 0) return ERROR_WRITE_FAULT;
        bytes += wrote;
        count -= wrote;
        at += wrote;
    }
    return 0;
}

Status set_length(HANDLE file, ULONGLONG length) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) ? 0 : GetLastError();
}

// The file never gets shorter: with an old length of 100, a minimum of 128 and 4 bytes written at
// 126, the result is 130.
std::size_t new_length(ULONGLONG old_length, std::size_t minimum_length, std::span<const BytesAt> writes) {
    std::size_t length = std::max(static_cast<std::size_t>(old_length), minimum_length);
    for (const BytesAt& write : writes) length = std::max(length, write.offset + write.bytes.size());
    return length;
}

// The values written over the bytes they replace: the span from the first
// written byte to the last, read from the file, with the writes in place;
// lengthened to the new length, then written in one write and flushed.
Status apply(HANDLE file, ULONGLONG old_length, std::size_t length, std::span<const BytesAt> writes) {
    // Lengthening comes first, so that the read below also covers written bytes that lie past the
    // old end.
    if (old_length < length)
        if (Status error = set_length(file, length)) return error;
    if (!writes.empty()) {
        // Writes of 2 bytes at 10 and 4 bytes at 20 give first = 10 and last = 24, so the patch is
        // 14 bytes and those between the writes keep the file's values. Where writes overlap, the
        // later one in the list wins.
        std::size_t first = SIZE_MAX, last = 0;
        for (const BytesAt& write : writes) {
            first = std::min(first, write.offset);
            last = std::max(last, write.offset + write.bytes.size());
        }
        std::vector<char> patch(last - first, 0);
        DWORD got = 0;
        if (Status error = read_at(file, patch.data(), static_cast<DWORD>(patch.size()), first, got)) return error;
        for (const BytesAt& write : writes)
            std::copy(write.bytes.begin(), write.bytes.end(), patch.begin() + (write.offset - first));
        if (Status error = write_at(file, patch.data(), patch.size(), first)) return error;
    }
    // For a temporary file this must precede the swap, or the target's name could come to stand
    // for contents not yet on the disk.
    return FlushFileBuffers(file) ? 0 : GetLastError();
}

Status copy(HANDLE from, HANDLE to, ULONGLONG size) {
    std::vector<char> chunk(CHUNK);
    for (ULONGLONG at = 0; at < size;) {
        DWORD got = 0;
        if (Status error = read_at(from, chunk.data(), CHUNK, at, got)) return error;
        if (got == 0) return 0;  // the file shrank meanwhile
        if (Status error = write_at(to, chunk.data(), got, at)) return error;
        at += got;
    }
    return 0;
}

std::wstring temporary_start() {
    return std::wstring(TEMPORARY_PREFIX) + std::to_wstring(GetCurrentProcessId()) + L"-";
}

// Removes temporary files that a game killed while saving left in this folder.
void remove_stale_temporaries(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\" + std::wstring(TEMPORARY_PREFIX) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        const unsigned long pid = std::wcstoul(name.c_str() + TEMPORARY_PREFIX.size(), nullptr, 10);
        // A name without a number parses as 0 and counts as abandoned. So does our own number:
        // this runs before the present call makes its temporary, so such a file can be left from
        // an earlier process that had the same number.
        bool gone = pid == 0 || pid == GetCurrentProcessId();
        if (!gone) {
            HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
            // Only this error says that no such process exists. Being denied access means that it
            // is running, so its file stays.
            gone = process == nullptr && GetLastError() == ERROR_INVALID_PARAMETER;
            if (process != nullptr) CloseHandle(process);
        }
        if (gone) DeleteFileW((folder + L"\\" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// CREATE_NEW refuses a name already in use, so an existing file is never overwritten; the endings
// 0 to 99 are tried in turn, and any other error stops the search at once.
Status make_temporary(const std::wstring& folder, Handle& file, std::wstring& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + L"\\" + temporary_start() + std::to_wstring(attempt);
        file = Handle(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid()) return 0;
        if (GetLastError() != ERROR_FILE_EXISTS) return GetLastError();
    }
    return ERROR_FILE_EXISTS;
}

// The whole new file beside the old, then in its place. ERROR_ACCESS_DENIED
// from the folder asks for the file to be written in place instead.
Status replace(const std::wstring& target, const std::wstring& folder, Handle& old, ULONGLONG old_length,
               std::size_t minimum_length, std::span<const BytesAt> writes, bool& in_place) {
    Handle temporary;
    std::wstring temporary_name;
    if (Status error = make_temporary(folder, temporary, temporary_name)) {
        // Set before `old` is closed, so the caller can still write through that handle. Without
        // an old file there is nothing to patch, and the error stands.
        in_place = old.valid() && error == ERROR_ACCESS_DENIED;
        return error;
    }
    auto discard = [&](Status error) {
        temporary.close();
        DeleteFileW(temporary_name.c_str());
        return error;
    };
    const bool had_old = old.valid();
    if (had_old)
        if (Status error = copy(old.get(), temporary.get(), old_length)) return discard(error);
    old.close();  // the old file is replaced by name, and no handle of ours may stand in the way
    if (Status error = apply(temporary.get(), old_length, new_length(old_length, minimum_length, writes), writes))
        return discard(error);
    // The temporary was opened with no sharing, so it has to be closed before it can be renamed.
    temporary.close();
    if (had_old) {
        // The old file keeps what it is (attributes, security, creation time).
        if (ReplaceFileW(target.c_str(), temporary_name.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                         nullptr))
            return 0;
        const Status error = GetLastError();
        // Some file systems cannot replace: the old file is there as it was.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_INVALID_FUNCTION &&
            error != ERROR_NOT_SUPPORTED && error != ERROR_CALL_NOT_IMPLEMENTED)
            return discard(error);
    }
    // Reached for a new file, or when ReplaceFileW gave one of the errors let through above. Both
    // names are in one folder, so this is a rename and not a copy.
    if (!MoveFileExW(temporary_name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return discard(GetLastError());
    return 0;
}

Status write_in_place(HANDLE file, ULONGLONG old_length, std::size_t minimum_length, std::span<const BytesAt> writes) {
    return apply(file, old_length, new_length(old_length, minimum_length, writes), writes);
}

}  // namespace

// The separator stays for a root: "D:\a.sav" gives "D:\", since "D:" alone means the current
// folder of that drive. "saves\a.sav" gives "saves", and a bare "a.sav" gives ".".
std::wstring folder_of(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
    if (separator == 0 || (separator == 2 && path[1] == L':')) return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

bool is_folder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<FileError> replace_file(const std::wstring& target, std::size_t minimum_length,
                                      std::span<const BytesAt> writes) {
    const std::wstring folder = folder_of(target);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = GetLastError();
        // A missing target is fine as long as its folder exists; any other error means its state
        // is unknown, and nothing is attempted.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return file_error_of(error);
        if (!is_folder(folder)) return FileError::PathNotFound;
    } else if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return FileError::AccessDenied;
    }

    Handle old;
    ULONGLONG old_length = 0;
    bool in_place = false;
    if (exists) {
        // Asking for write access here makes a target that may not be written fail before any
        // temporary is made. Others may go on reading, but a program holding the file open for
        // writing makes this fail.
        old = Handle(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!old.valid()) return file_error_of(GetLastError());
        // Pipes and consoles have no stored contents to copy or patch.
        if (GetFileType(old.get()) != FILE_TYPE_DISK) return FileError::AccessDenied;
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(old.get(), &information)) return file_error_of(GetLastError());
        old_length = (static_cast<ULONGLONG>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
        // A new copy would part the file from its other names, and a link
        // would be replaced by a file.
        in_place = information.nNumberOfLinks > 1 || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    remove_stale_temporaries(folder);
    Status error = 0;
    if (!in_place) {
        // May set in_place when the folder refuses the temporary; the write below then replaces
        // that error with its own result.
        error = replace(target, folder, old, old_length, minimum_length, writes, in_place);
    }
    if (in_place) error = write_in_place(old.get(), old_length, minimum_length, writes);
    return error ? std::optional(file_error_of(error)) : std::nullopt;
}

}  // namespace kalvenkuru
