#include "core/save/SaveDataBase.h"
#include "platform/AtomicFile.h"
#include "save_test_support.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace rw {
namespace {

// A process that saves in a loop is killed many times: from outside at an arbitrary moment and
// from inside the write at a chosen step. After every kill the file must decode to a complete
// store no older than the last save that had finished.
class SaveKillTest : public test::SaveDirTest {
protected:
    static constexpr int kOutsideKills = 100;
    static constexpr int kInsideKills = 100;

    // Step of the write at which the child kills itself; -1 = none.
    inline static int killAtStep = -1;
    inline static int stepsSeen = 0;
    static bool KillAtStep(const char*) {
        if (stepsSeen++ == killAtStep) ::raise(SIGKILL);
        return true;
    }

    // Child: saves numbered stores forever, reporting each finished save on `out`.
    [[noreturn]] void SaveLoop(int out, unsigned seed) {
        SaveDataBase store(dir, SaveData::DefaultFileName());
        store.Load();
        int n = 0;
        if (const std::string* v = store.Find("COUNT")) n = std::stoi(*v);
        std::mt19937 rng(seed);
        for (int i = 0; i < 1000; ++i) {
            ++n;
            store.Set("COUNT", std::to_string(n));
            // Files of changing length, so a torn write would show.
            store.Set("PAD", std::string(size_t(rng() % 3000), char('a' + n % 26)));
            store.Set("CHECK", std::to_string(n * 7 + 3));
            if (!store.Save()) ::_exit(3);
            if (::write(out, &n, sizeof n) != sizeof n) ::_exit(4);
        }
        ::_exit(0);
    }

    // One run of the child; returns the highest count it reported as saved.
    int RunChild(std::mt19937& rng, bool inside) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const int steps = 3; // temp-written, backup-linked, renamed
        const unsigned seed = unsigned(rng());
        const int completeFirst = int(rng() % 3);
        killAtStep = inside ? completeFirst * steps + int(rng() % steps) : -1;
        stepsSeen = 0;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            SetAtomicWriteHook(inside ? KillAtStep : nullptr);
            SaveLoop(fds[1], seed);
        }
        ::close(fds[1]);
        int last = 0, n = 0, got = 0;
        if (!inside) {
            // Let it finish a few saves, then kill it somewhere in the next one.
            while (got < completeFirst && ::read(fds[0], &n, sizeof n) == sizeof n)
                last = n, ++got;
            volatile unsigned sink = 0;
            for (unsigned spin = rng() % 200000; spin > 0; --spin)
                sink = sink + 1;
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        while (::read(fds[0], &n, sizeof n) == sizeof n)
            last = n;
        ::close(fds[0]);
        return last;
    }

    void ExpectComplete(int lastSaved, int kill) {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string error;
        ASSERT_TRUE(SaveDataBase::Deserialize(ReadBytes(SaveFile()), entries, &error))
            << "kill " << kill << ": " << error;
        std::map<std::string, std::string> m(entries.begin(), entries.end());
        ASSERT_TRUE(m.count("COUNT") && m.count("PAD") && m.count("CHECK")) << "kill " << kill;
        const int count = std::stoi(m["COUNT"]);
        EXPECT_GE(count, lastSaved) << "kill " << kill << ": an older store than the last finished save";
        EXPECT_EQ(m["CHECK"], std::to_string(count * 7 + 3)) << "kill " << kill;
    }
};

TEST_F(SaveKillTest, EveryKillLeavesACompleteStoreNoOlderThanTheLastSave) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page cannot fork a child process to kill";
#endif
    std::mt19937 rng(20261224);
    int kills = 0;
    for (int i = 0; i < kOutsideKills + kInsideKills; ++i) {
        const bool inside = i >= kOutsideKills;
        const int lastSaved = RunChild(rng, inside);
        if (!std::filesystem::exists(SaveFile())) {
            EXPECT_EQ(lastSaved, 0); // killed before the very first save finished
            continue;
        }
        ++kills;
        ExpectComplete(lastSaved, i);
        if (HasFatalFailure() || HasFailure()) break;
    }
    std::cout << "[ kills    ] " << kills << " kills with a save file to check\n";
    EXPECT_GE(kills, (kOutsideKills + kInsideKills) * 9 / 10);
    // The next start cleans what the kills left.
    SaveDataBase store(dir, SaveData::DefaultFileName());
    EXPECT_EQ(store.Load(), SaveDataBase::LoadResult::Loaded);
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".bak.tmp"));
}

} // namespace
} // namespace rw
