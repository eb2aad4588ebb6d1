// Whole-file writes that a crash or power loss cannot leave half done.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tl {

// Writes content to a temporary file beside target, flushes it to disk,
// renames it over target and flushes the folder, so target holds either
// its old or its new content, never a mix. False with a one-line reason in
// *error when any step fails; target is then left as it was. A target that
// exists and is not a regular file (a device, a FIFO, a folder) is refused.
// *errorNumber, when given, gets the failing step's errno (ENOSPC: a full disk).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error, int* errorNumber = nullptr);

// Room the writers of things a save can do without (the account's files,
// a race's own best run) leave free, so saved progress always fits: the
// preference file, a few kilobytes written beside itself, many times over.
inline constexpr uint64_t kRoomKeptForProgress = 64 * 1024;

// Whether a write's errno says the disk (or the user's quota) is full.
bool IsDiskFullErrno(int errorNumber);

// Free bytes on the disk of folder (or of its nearest existing parent);
// UINT64_MAX when that cannot be told.
uint64_t FreeBytesAt(std::filesystem::path folder);

// Why nothing can be written in folder (or in its nearest existing
// parent, where it would be made): a read-only mount, a folder the user
// may not write. Empty when it can be written.
std::string FolderWriteProblem(const std::filesystem::path& folder);

// An exclusive lock on a folder for as long as it lives, so two games on
// one save folder take turns at a read-merge-write. Waits a second at most;
// then, or when the folder cannot be opened, it holds nothing (Held false).
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Deletes the temporary files that writes to target left behind when the
// process was killed mid-write; target itself is never touched.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace tl
