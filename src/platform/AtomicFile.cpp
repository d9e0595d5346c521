/*
 * Writes files by filling a temporary sibling, syncing it and renaming it over the target, so a
 * reader finds either the old contents or the new. WriteFileAtomically makes the optional backup
 * between the sync and the final rename, and a process-wide hook can stop it at named points. The
 * two aside functions work more simply: they pick an unused timestamped name and rename or copy to
 * it.
 */
#include "platform/AtomicFile.h"
#include "platform/HostStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace rw {

namespace {
AtomicWriteHook stepHook = nullptr;

bool Step(const char* name) {
    return !stepHook || stepHook(name);
}

// Loops because write may take fewer bytes than asked: if 4 of 10 are accepted, the next call
// sends the other 6. Empty data succeeds without a call.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}
// The file about to be replaced becomes the backup: one whole file at every moment.
bool KeepBackup(const std::string& path, const std::string& backup) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return true; // nothing to keep yet
    const std::string temp = backup + ".tmp";
    ::unlink(temp.c_str());
    // The link shares the old file's data, which stays alive under this name once path is renamed
    // over. Copying covers file systems that refuse links.
    if (::link(path.c_str(), temp.c_str()) != 0 && !fs::copy_file(path, temp, ec)) return false;
    return Step("backup-linked") && std::rename(temp.c_str(), backup.c_str()) == 0;
}
} // namespace

void SetAtomicWriteHook(AtomicWriteHook hook) {
    stepHook = hook;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error,
                         const std::string& backup) {
    const std::string temp = path + ".tmp";
    // O_TRUNC discards whatever an interrupted earlier write left under this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    int err = errno;
    // close stands first so that the descriptor is released even when writing failed.
    ok = (::close(fd) == 0) && ok;
    // The backup is touched only after the new bytes are synced, so a full disk leaves both old
    // files as they were.
    if (ok && !(Step("temp-written") && (backup.empty() || KeepBackup(path, backup)))) {
        err = errno;
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(err);
        ::unlink(temp.c_str());
        return false;
    }
    Step("renamed");
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(path).parent_path().string();
    // The new file is already in place, so failing to open the directory does not fail the write.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    HostStorage::Flush();
    return true;
}

namespace {
// "<path>.<label>-<UTC time>", with a number added when that exists.
std::string FreeName(const std::string& path, const char* label) {
    const std::string stamp = UtcStamp();
    std::string to = path + "." + label + "-" + stamp;
    std::error_code ec;
    // Clashes within one second get -2, then -3. An error from exists also ends the search.
    for (int n = 2; std::filesystem::exists(to, ec); ++n)
        to = path + "." + label + "-" + stamp + "-" + std::to_string(n);
    return to;
}
} // namespace

bool MoveFileAside(const std::string& path, std::string* aside, std::string* error) {
    namespace fs = std::filesystem;
    const std::string to = FreeName(path, "damaged");
    std::error_code ec;
    fs::rename(path, to, ec);
    if (ec) { // a copy keeps the evidence just as well
        std::error_code copyEc;
        // The original stays at path after a copy. If copying fails too, the rename's error is the
        // one reported.
        if (fs::copy_file(path, to, copyEc)) ec.clear();
    }
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    if (aside) *aside = to;
    HostStorage::Flush();
    return true;
}

bool CopyFileAside(const std::string& path, const char* label, std::string* aside, std::string* error) {
    const std::string to = FreeName(path, label);
    std::error_code ec;
    if (!std::filesystem::copy_file(path, to, ec)) {
        if (error) *error = ec.message();
        return false;
    }
    if (aside) *aside = to;
    return true;
}

} // namespace rw
