#pragma once
#include <string>

union SDL_Event;

namespace rw {

// Game controllers through SDL's game-controller API: every pad is opened when it is plugged
// in (also those present at start) and closed when it leaves; its buttons and left stick feed
// Input under SDL's button names. Mappings: SDL's own database plus the player's
// "gamecontrollerdb.txt" in the data directory when there is one.
class Controllers {
public:
    // Starts the controller subsystem once and reads the player's mapping file.
    static bool Init();
    static bool initialized();
    // Reads SDL mapping lines from a file (Init does it for the data directory's one):
    // the count taken, 0 when there is no file, -1 when it cannot be read.
    static int AddMappingsFrom(const std::string& path);
    // Windowed loop: takes the controller events of SDL's queue; true when it was one.
    static bool HandleEvent(const SDL_Event& e);
    // Headless runs: pumps SDL and handles controller events only (a no-op until Init).
    static void Pump();
    static int OpenCount();

    // A virtual pad for automation (SDL's virtual joystick, mapped as a game controller).
    // Press/Release take SDL button names ("a", "dpup", "leftshoulder") or a stick direction
    // ("stickleft": the left stick pushed fully that way); each call pumps.
    static bool PressVirtual(const std::string& button);
    static bool ReleaseVirtual(const std::string& button);
    static bool KnownButton(const std::string& button);
    // Drops the virtual pad (harness reset); it is attached again on the next press.
    static void DetachVirtual();

    static constexpr float kStickPress = 0.5f, kStickRelease = 0.3f; // of full deflection
};

} // namespace rw
