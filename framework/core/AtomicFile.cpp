#include "framework/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/DurableFiles.h"

namespace framework {

namespace {

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked; the loop continues with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself lives in the folder's entry table; syncing the folder makes it durable.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Not reported as a failure, as the new file is already in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr const char* kTemporaryInfix = ".tmp-";
constexpr int kMaxLinkHops = 40;  // as the kernel counts them

}  // namespace

std::string AtomicWriteTarget(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        if (hops == kMaxLinkHops) {
            error = "'" + path + "' is a loop of symbolic links";
            return {};
        }
        const fs::path link = fs::read_symlink(target, ec);
        if (ec) {
            error = "cannot read the link '" + target.string() + "': " + ec.message();
            return {};
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    const fs::file_status status = fs::symlink_status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = "'" + target.string() + "' is not a regular file";
        return {};
    }
    return target.string();
}

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::string ignored;
    const fs::path target(AtomicWriteTarget(path, ignored));
    if (target.empty()) return;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp's six characters after the prefix, and a plain file.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || it->last_write_time(entryError) > cutoff || entryError) continue;
        fs::remove(it->path(), entryError);
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
    namespace fs = std::filesystem;
    const std::string resolved = AtomicWriteTarget(path, error);
    if (resolved.empty()) return false;
    const fs::path target(resolved);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder '" + folder.string() + "': " + ec.message();
        return false;
    }

    std::string pattern = (folder / (target.filename().string() + kTemporaryInfix + "XXXXXX")).string();
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create a temporary file in '" + folder.string() + "': " + std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    int writeErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) {
        ::unlink(temporary.data());
        error = "cannot write '" + std::string(temporary.data()) + "': " + std::strerror(writeErrno);
        return false;
    }
    if (std::rename(temporary.data(), resolved.c_str()) != 0) {
        int renameErrno = errno;
        ::unlink(temporary.data());
        error = "cannot replace '" + resolved + "': " + std::strerror(renameErrno);
        return false;
    }
    SyncFolder(folder);
    engine::FlushDurableFiles();
    return true;
}

}  // namespace framework
