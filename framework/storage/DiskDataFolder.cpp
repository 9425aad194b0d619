/*
 * Keeps the data folder's files directly under path_, checking each name with IsPlainName before
 * it becomes part of a path. Read opens first and then checks the descriptor, so type and size
 * belong to the very file being read. Write leaves replacement and flushing to
 * WriteFileAtomically, while Remove flushes for itself.
 */
#include "framework/storage/DiskDataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/DurableFiles.h"
#include "framework/core/AtomicFile.h"

namespace framework {

std::string DiskDataFolder::FilePath(const std::string& name) const { return path_ + "/" + name; }

std::vector<std::string> DiskDataFolder::List() const {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // An error, such as a missing folder, ends the loop quietly, and the names found so far are
    // returned.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        // Links are not followed: a file of the folder is a file in the folder.
        if (!fs::is_regular_file(it->symlink_status(statError)) || statError) continue;
        std::string name = it->path().filename().string();
        // Files whose names Read would refuse are left out, so the list holds only names that can
        // be passed back.
        if (IsPlainName(name)) names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool DiskDataFolder::Read(const std::string& name, std::string& out, std::size_t maxBytes, std::string& error) const {
    if (!IsPlainName(name)) {
        error = "'" + name + "' is not a plain file name";
        return false;
    }
    const std::string path = FilePath(name);
    // Non-blocking so that a pipe put in the folder cannot stall the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A symbolic link also fails here, because of O_NOFOLLOW.
    if (fd < 0) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "'" + path + "' is not a plain file";
        return false;
    }
    // Rejects a large file before reading any of it; a size of exactly maxBytes is allowed.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    // Cleared only once the checks have passed, so a refused file leaves out untouched.
    out.clear();
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The message is built before close, which may change errno.
            error = "cannot read '" + path + "': " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        // With a limit of 20000, a first read of 16384 bytes and a second of 3616 just fit; one
        // byte more fails the check below. The excess held is at most one buffer.
        out.append(buffer, static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (out.size() > maxBytes) {
            ::close(fd);
            error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool DiskDataFolder::Write(const std::string& name, std::string_view content, std::string& error) {
    if (!IsPlainName(name)) {
        error = "'" + name + "' is not a plain file name";
        return false;
    }
    // The atomic write has told the platform to store it.
    return WriteFileAtomically(FilePath(name), content, error);
}

bool DiskDataFolder::Remove(const std::string& name, std::string& error) {
    if (!IsPlainName(name)) {
        error = "'" + name + "' is not a plain file name";
        return false;
    }
    const std::string path = FilePath(name);
    // Removing a name that does not exist is reported as a failure. For a link, unlink removes the
    // link and not its target.
    if (::unlink(path.c_str()) != 0) {
        error = "cannot remove '" + path + "': " + std::strerror(errno);
        return false;
    }
    engine::FlushDurableFiles();
    return true;
}

}  // namespace framework
