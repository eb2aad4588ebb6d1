#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tl {

namespace {

constexpr std::string_view kTempInfix = ".tmp-";

// Reads errno, so it must run before another call can change it.
std::string Reason(std::string_view step, const std::filesystem::path& file) {
    return std::string(step) + " " + file.string() + ": " + std::strerror(errno);
}

// A write may take only part of the data, so the loop drops what was written and goes on. An
// interrupted call is retried; a return of 0 counts as failure, which prevents an endless loop.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error, int* errorNumber) {
    std::string reason;
    int failedErrno = 0;
    // Renaming over a device node or a FIFO would put a plain file in its
    // place (run as root, over /dev/full itself): only files are replaced.
    struct stat st {};
    // A target that does not exist fails stat and passes on as a new file. The refusal sets no
    // errorNumber, as no system call failed.
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error) *error = target.string() + " is not a regular file (" + KindOf(st.st_mode) + "); not replaced";
        return false;
    }
    // The first failing step is the one reported, with its errno.
    auto fail = [&](std::string_view step, const std::filesystem::path& file) {
        if (!reason.empty()) return;
        failedErrno = errno;
        reason = Reason(step, file);
    };
    // One temporary name per process, so two processes never share one.
    std::filesystem::path temp = target;
    // The suffix keeps the temporary in the target's folder, because rename cannot cross file
    // systems.
    temp += std::string(kTempInfix) + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("cannot create", temp);
    } else {
        if (!WriteAll(fd, content)) fail("cannot write", temp);
        else if (::fsync(fd) != 0) fail("cannot flush", temp);
        // Close also runs after a failed write, so the descriptor is not leaked.
        if (::close(fd) != 0) fail("cannot close", temp);
        if (reason.empty() && ::rename(temp.c_str(), target.c_str()) != 0) fail("cannot rename onto", target);
        if (!reason.empty()) ::unlink(temp.c_str());
    }
    // By now the rename has happened, so a failure here returns false although the target already
    // has the new content.
    if (reason.empty() && !SyncFolder(target.parent_path())) fail("cannot flush folder of", target);
    if (!reason.empty() && error) *error = reason;
    if (!reason.empty() && errorNumber) *errorNumber = failedErrno;
    return reason.empty();
}

bool IsDiskFullErrno(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

// Climbs to the nearest ancestor that can be measured, since the folder may not exist yet.
// UINT64_MAX means unknown, so a minimum-space check lets it through.
uint64_t FreeBytesAt(std::filesystem::path folder) {
    for (int up = 0; up < 64; ++up) {
        struct statvfs st {};
        if (::statvfs(folder.empty() ? "." : folder.c_str(), &st) == 0)
            return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
        if (folder.empty() || folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return UINT64_MAX;
}

// Matches the prefix whatever process id follows. Errors are swallowed: an unreadable folder just
// skips the loop.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::string prefix = target.filename().string() + std::string(kTempInfix);
    std::error_code ec;
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(it->path(), ignored);
    }
}

std::string FolderWriteProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path at = folder;
    while (!at.empty() && !std::filesystem::exists(at, ec) && at.has_parent_path() && at.parent_path() != at)
        at = at.parent_path();
    if (at.empty() || ::access(at.c_str(), W_OK) == 0) return {};
    return at.string() + " cannot be written (" + std::strerror(errno) + ")";
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // Another game holds it only for the length of one save; one that
    // hangs holding it must not stall this one for good.
    for (int tries = 0; tries < 200; ++tries) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        ::usleep(5000);
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace tl
