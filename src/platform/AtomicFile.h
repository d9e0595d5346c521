#pragma once
#include <string>

namespace rw {

// Replaces a file so that a crash or a full disk never leaves it half written: the bytes go to
// "<path>.tmp" in the same directory, are flushed to disk, renamed over the file, and the
// directory entry is flushed too. On failure the old file is untouched, the temporary file is
// removed and *error (when given) says why. Where the host keeps the files elsewhere (a
// browser page), a completed write is handed to it at once.
// With a backup path, the file being replaced is first linked (or copied) there, through
// "<backup>.tmp" and a rename, so the last good copy survives whatever happens to the new one.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                         const std::string& backup = {});

// Test seam: called with the name of each step of WriteFileAtomically ("temp-written",
// "backup-linked", "renamed"), so a test can stop the process there; a hook returning false
// fails the write at that step. nullptr removes it.
using AtomicWriteHook = bool (*)(const char* step);
void SetAtomicWriteHook(AtomicWriteHook hook);

// Sets a damaged file aside as "<path>.damaged-<UTC time>" (a number added when that exists),
// by renaming it or, where that fails, by copying it. Returns false with *error when neither
// worked, so the caller knows the original is the only copy.
bool MoveFileAside(const std::string& path, std::string* aside, std::string* error);
// Copies a file to "<path>.<label>-<UTC time>", leaving it in place.
bool CopyFileAside(const std::string& path, const char* label, std::string* aside, std::string* error);

} // namespace rw
