#pragma once

namespace rw {

// The data directory as the host keeps it. In a browser page the files live in memory and
// are copied to the page's IndexedDB on Flush; on the desktop they are files already and
// Flush does nothing.
class HostStorage {
public:
    // Call after each completed write to the data directory.
    static void Flush();
};

} // namespace rw
