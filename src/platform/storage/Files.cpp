/*
 * Reads, replaces and removes whole files, and claims the data folder with a lock. Replace writes
 * a draft beside the target, syncs it, renames it over the target and syncs the folder, so an
 * interrupted write leaves the old content in place. System errors become FileError, and an
 * optional fault function can make a chosen write step fail.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace sf {
namespace {

// Far above any file that the game writes; keeps a stray giant from exhausting memory.
constexpr std::size_t kLargestFile = 64 << 20;

std::function<bool(files::WriteStep)> writeFault;

// The default argument reads errno at the call, before formatting can change it, so call this
// straight after the failure or pass a saved value.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)), std::strerror(error));
}

class Descriptor {
public:
    // New files are readable and writable by their owner alone, and the descriptor does not pass
    // to programs started with exec.
    Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (IsOpen()) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Hands the descriptor to the caller, who must then close it; -1 keeps the destructor from
    // doing so.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void Reach(files::WriteStep step, const std::string& path) {
    if (writeFault && writeFault(step)) Fail("write", path, EIO);
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    Reach(files::WriteStep::Create, path);
    // Truncation clears a draft left by an interrupted run, and a symbolic link at this path makes
    // the open fail.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen()) Fail("write", path);
    while (!bytes.empty()) {
        Reach(files::WriteStep::Write, path);
        // One call may take fewer bytes than offered, so the loop continues with the rest.
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Reach(files::WriteStep::Sync, path);
    // Must come before the rename, or a power cut could leave the final name on content that never
    // reached the disk.
    if (fsync(file.Get()) != 0) Fail("write", path);
}

// Makes a rename outlast a power cut. Some file systems refuse; the file is whole either way.
void SyncFolderOf(const std::string& path) {
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Get());
}

}  // namespace

bool files::Exists(const std::string& path) {
    // Looks at a link itself and not its target, so a broken link counts as existing.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> files::Read(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // Saved because Exists can overwrite errno.
        const int error = errno;
        // A link to a drive that is not mounted is a file that cannot be opened, not a missing one.
        if (error == ENOENT && !Exists(path)) return std::nullopt;
        Fail("read", path, error);
    }
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(file.Get(), block, sizeof block)) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("read", path);
        bytes.append(block, static_cast<std::size_t>(count));
        if (bytes.size() > kLargestFile) Fail("read", path, EFBIG);
    }
    return bytes;
}

void files::Replace(const std::string& path, std::string_view bytes) {
    // The draft shares the target's folder because a rename cannot cross file systems.
    const std::string draft = path + ".new";
    try {
        WriteAndSync(draft, bytes);
        Reach(WriteStep::Rename, path);
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolderOf(path);
}

std::string files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Earlier damaged copies are kept: after "x.damaged" comes "x.damaged-2", then "x.damaged-3".
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
}

bool files::Remove(const std::string& path) {
    if (unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) Fail("delete", path);
    return false;
}

void files::SetWriteFault(std::function<bool(WriteStep)> fails) {
    writeFault = std::move(fails);
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    constexpr std::string_view kAction = "use the data folder";
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) Fail(kAction, path_, error.value());
    if (access(path_.c_str(), R_OK | W_OK | X_OK) != 0) Fail(kAction, path_);

    // The system drops the lock when the process ends, so a crash never leaves the folder locked.
    Descriptor lock(PathOf("lock"), O_RDWR | O_CREAT);
    if (!lock.IsOpen()) Fail(kAction, path_);
    // Fails at once if the lock is taken. It belongs to this opening of the file, so a second
    // DataFolder on the same path is refused even within one process.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail(kAction, path_);
        throw InUse(fmt::format("another copy of the game is already using the data folder {}", path_));
    }
    // Until here the local Descriptor closes the file if something throws, as this class's
    // destructor would not run.
    lock_ = lock.Release();
}

DataFolder::~DataFolder() {
    // Closing releases the lock; the lock file itself stays in the folder.
    close(lock_);
}

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored in favour of HOME.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/shatterfield", dataHome);
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw FileError("cannot find a data folder: set HOME or give --data-dir");
    return fmt::format("{}/.local/share/shatterfield", home);
}

std::string DataFolder::PathOf(std::string_view name) const {
    // Keeps the path directly inside the folder. A zero byte is refused too, since it would cut
    // the name short in system calls.
    const bool hasSeparator = name.find('/') != name.npos || name.find('\0') != name.npos;
    if (hasSeparator || name.empty() || name == "." || name == "..") {
        throw FileError(fmt::format("\"{}\" is not the name of a file in the data folder", name));
    }
    return fmt::format("{}/{}", path_, name);
}

}  // namespace sf
