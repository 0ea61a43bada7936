// The saves outlive what the machine does to the game: killed at any moment while writing, a full disk, a
// folder that cannot be written. The old slot always stays readable and the game goes on.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "runtime/files/files.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveDurability : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::set_user_folder(h.save_dir());
        core::fresh_save();
        g::current_save = 1;
        g::global_stats[core::silver] = 1;
        ASSERT_TRUE(core::save());
    }
    void TearDown() override { std::filesystem::permissions(h.save_dir(), std::filesystem::perms::owner_all); }

    /// Runs `body` in a child process and returns its exit status (or -1 when a signal ended it).
    template <class F> int in_child(F body)
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// The slot's silver after a fresh load, or -1 when the slot does not load.
    double silver_on_disk()
    {
        core::fresh_save();
        if (core::slot_state(1) != core::SlotState::readable || !core::load()) return -1;
        return g::global_stats[core::silver];
    }

    drive::Harness h;
};

TEST_F(SaveDurability, FiveHundredKillsDuringSavesLoseNoSlot)
{
    std::mt19937 random(5);
    double last = 1;
    for (int round = 0; round < 500; ++round) {
        // The child says when its first save is done; it is killed at a random moment of the saves after it,
        // however slowly a loaded machine starts it.
        int first_saved[2];
        ASSERT_EQ(pipe(first_saved), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(first_saved[0]);
            // Each save holds a larger count than the last, and changes every table entry with it.
            for (double i = last + 1;; ++i) {
                for (int k = 0; k < 119; ++k)
                    if (k + 1 != core::run_room) g::global_stats[k + 1] = i;
                g::global_stats[core::silver] = i;
                core::save();
                if (i == last + 1) {
                    const char done = 1;
                    if (write(first_saved[1], &done, 1) != 1) _exit(1);
                    close(first_saved[1]);
                }
            }
        }
        close(first_saved[1]);
        char done = 0;
        const bool saved_once = read(first_saved[0], &done, 1) == 1;
        close(first_saved[0]);
        usleep(static_cast<useconds_t>(random() % 15000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(saved_once) << "round " << round << ": the child died before its first save";
        const double silver = silver_on_disk();
        ASSERT_GT(silver, last) << "round " << round << ": a finished save was lost, or the slot went back";
        last = silver;
    }
}

TEST_F(SaveDurability, AFullDiskKeepsTheOldSaveAndTheGameGoesOn)
{
    const int status = in_child([] {
        std::signal(SIGXFSZ, SIG_IGN); // a file that reaches the limit fails to grow, as on a full disk
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        g::global_stats[core::silver] = 99;
        const bool saved = core::save();
        return saved ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "the save reports that it failed, and returns";
    EXPECT_EQ(silver_on_disk(), 1) << "the old save stays";
}

TEST_F(SaveDurability, AFolderThatCannotBeWrittenKeepsTheOldSave)
{
    std::filesystem::permissions(h.save_dir(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const int status = in_child([] {
        // The superuser writes anywhere; the player the game runs as does not.
        if (geteuid() == 0 && setuid(65534) != 0) return 2;
        g::global_stats[core::silver] = 99;
        return core::save() ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "the save reports that it failed, and returns";
    std::filesystem::permissions(h.save_dir(), std::filesystem::perms::owner_all);
    EXPECT_EQ(silver_on_disk(), 1) << "the old save stays";
}

} // namespace
