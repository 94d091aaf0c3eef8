// Three played careers against a killed game, a full disk and a damaged file.
#include "match/engine.h"
#include "support/file_contents.h"
#include "support/full_disk.h"
#include "support/sample_league.h"
#include "support/session.h"
#include "support/sudden_kill.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using enum Store::Opening;

/// Every trial loads three careers, so the usual run is short. ZELVOR_TRIALS=200 is a thorough one.
int trialCount() {
    const char* wanted = std::getenv("ZELVOR_TRIALS");
    return wanted ? std::stoi(wanted) : 10;
}

constexpr int playedSlot = 2;

void playToNextSave(League& league, Random& random) {
    Match match;
    do
        ASSERT_EQ(playNextGame(league, random, match), SetUpResult::Ready);
    while (!match.userSide);
}

class LostPower : public testing::Test {
protected:
    void SetUp() override {
        Session game(folder);
        for (int slot = 1; slot <= saveSlotCount; ++slot) {
            League league = sampleLeague({.userTeam = slot});
            playToNextSave(league, random);
            ASSERT_TRUE(game.save(league, slot));
            careers[slot] = game.league;
        }
        defaults = game.defaults;
        while (moments.size() < 5) {
            moments.push_back(moments.empty() ? careers[playedSlot] : moments.back());
            playToNextSave(moments.back(), random);
        }
    }

    void TearDown() override {
        for (const auto& [outcome, count] : outcomes)
            std::cout << count << " x " << outcome << '\n';
    }

    /// The career of `playedSlot` at one of its later saves; they come round again.
    const League& moment(int number) const { return moments[number % moments.size()]; }

    /// Expects a start without complaint and the other careers untouched.
    League playedCareerAtNextStart() {
        Session next(folder);
        EXPECT_EQ(next.report, StartUpReport{});
        EXPECT_TRUE(next.defaults == defaults);
        for (const int slot : {1, 3, playedSlot}) {
            EXPECT_EQ(next.saves.loadData(slot), LoadResult::Loaded);
            EXPECT_TRUE(slot == playedSlot || next.league == careers[slot]) << "slot " << slot;
        }
        return std::move(next.league);
    }

    /// Each career comes back exactly, or the player is told of its loss, now or by `toldBefore`;
    /// and saving works again.
    void expectNoSilentLoss(const std::string& damage, bool toldBefore = false) {
        expectNoSilentLoss(damage, careers, toldBefore);
    }
    void expectNoSilentLoss(const std::string& damage, const std::map<int, League>& saved,
                            bool toldBefore) {
        Session next(folder);
        const bool fileReported = next.report.opening == MovedAside || toldBefore;
        EXPECT_TRUE(next.report.opening == MovedAside || next.report.opening == Fine)
            << static_cast<int>(next.report.opening);
        EXPECT_TRUE(next.defaults == defaults || fileReported || next.report.defaultsRebuilt);
        EXPECT_TRUE(next.names == sampleNames());
        for (const auto& [slot, career] : saved) {
            const LoadResult result = next.saves.loadData(slot);
            if (result == LoadResult::Loaded)
                EXPECT_TRUE(next.league == career) << "slot " << slot;
            else
                EXPECT_TRUE(result == LoadResult::Damaged || fileReported) << "slot " << slot;
            ++outcomes[damage + (result == LoadResult::Loaded ? ": slot kept" : ": loss told")];
        }
        EXPECT_TRUE(next.save(moment(0), playedSlot));
        if (!next.store.movedTo().empty())
            fs::remove(next.store.movedTo());
    }

    /// The store as the set-up left it, and nothing else in the folder. With `killedAfterASave`,
    /// the played career's next save is in the log beside it, as a game killed after it leaves it.
    void laySoundStore(bool killedAfterASave) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename() != "sound")
                fs::remove(entry.path());
        fs::copy_file(sound(), file);
        saved = careers;
        if (!killedAfterASave)
            return;
        saved[playedSlot] = moment(0);
        const pid_t game = fork();
        if (game == 0) {
            Session killed(folder);
            if (killed.save(moment(0), playedSlot))
                kill(getpid(), SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save before the kill failed";
        ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
    }

    /// Cuts the file short or lays noise or zeros over one of its blocks or pages; says which.
    std::string damageFile() {
        if (random.below(3) == 0) {
            fs::resize_file(file, cutShort(static_cast<int>(fs::file_size(file))));
            return "cut short";
        }
        overwriteABlock();
        return "overwritten";
    }

    /// One of the disk's blocks or one of the store's pages, as zeros or as noise.
    void overwriteABlock() {
        const auto fileSize = static_cast<int>(fs::file_size(file));
        std::string page(random.below(2) == 0 ? 4096 : 32768, '\0');
        if (random.below(2) == 0)
            std::ranges::generate(page, [&] { return static_cast<char>(random.below(256)); });
        const auto pageSize = static_cast<int>(page.size());
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(std::streamoff{random.below(fileSize / pageSize)} * pageSize)
            << page;
    }

    fs::path sound() const { return folder.path() / "sound"; }

    /// A length for a file of `size` bytes cut short that still holds something: an empty one with
    /// nothing beside it is a new store, as a first start that was killed leaves it.
    int cutShort(int size) { return 1 + random.below(size - 1); }

    const int trials = trialCount();
    TemporaryFolder folder;
    fs::path file = folder.path() / Store::fileName;
    Random random{11};
    DefaultLeague defaults;
    std::map<int, League> careers;
    std::vector<League> moments;
    std::map<std::string, int> outcomes;
    std::map<int, League> saved; ///< What the store on the disk holds, by slot.
};

TEST_F(LostPower, AKilledGameLeavesTheLastSaveOrTheOneUnderWay) {
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        const int confirmed = savesBeforeKill(random, [&](const auto& confirm) {
            // Short runs, so that kills also fall while the store is opened and closed.
            for (int number = trial;;) {
                Session game(folder);
                for (int save = 0; save < 4; ++save)
                    confirm(game.save(moment(++number), playedSlot));
            }
        });
        const League found = playedCareerAtNextStart();
        const bool last = found == moment(trial + confirmed);
        EXPECT_TRUE(last || found == moment(trial + confirmed + 1)) << "trial " << trial;
        ++outcomes[last ? "the last confirmed save" : "the save under way"];
    }
}

TEST_F(LostPower, AFullDiskIsReportedAndCostsNoSave) {
    const auto fileSize = static_cast<int>(fs::file_size(file));
    League expected = careers[playedSlot];
    for (int trial = 0; trial < trials / 2 && !HasFailure(); ++trial) {
        // The disk fills before the start, or during the run; it is still full at the end.
        std::optional<FullDisk> full;
        const int room = trial < 2 ? 0 : random.below(fileSize / 2);
        if (trial % 2 == 0)
            full.emplace(room);
        std::optional<Session> game(std::in_place, folder);
        if (!full)
            full.emplace(room);
        const bool saved = game->save(moment(trial), playedSlot);
        game.reset();
        full.reset();

        if (saved)
            expected = moment(trial);
        EXPECT_TRUE(playedCareerAtNextStart() == expected) << "room for " << room << " bytes";
        ++outcomes[saved ? "saved" : "failure told, previous save kept"];
    }
}

TEST_F(LostPower, ADamagedFileLosesNoCareerInSilence) {
    const fs::path sound = folder.path() / "sound";
    fs::copy_file(file, sound);
    const auto fileSize = static_cast<int>(fs::file_size(file));
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        fs::copy_file(sound, file, fs::copy_options::overwrite_existing);
        if (trial % 2 == 0) {
            fs::resize_file(file, trial == 0 ? 1 : cutShort(fileSize));
            expectNoSilentLoss("cut short");
            continue;
        }
        overwriteABlock();
        expectNoSilentLoss("overwritten");
    }
}

/// Where a start that repairs the store was when it was killed, by what it left in the folder.
std::string stageOfRepair(const fs::path& file) {
    const auto beside = [&](const char* name) { return fs::exists(fs::path(file) += name); };
    if (beside(".salvage-1"))
        return fs::exists(file) ? "salvage under way" : "file moved aside, salvage not in place";
    if (beside(".damaged-1"))
        return "repair done";
    return beside(".checking") ? "checking a copy" : "before the salvage";
}

TEST_F(LostPower, AStartKilledWhileItRepairsTheStoreLosesNoCareerInSilence) {
    fs::copy_file(file, sound());
    // How long a repairing start takes here, so that a slow machine is hit at the same moments.
    auto lasting = std::chrono::nanoseconds::zero();
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        laySoundStore(trial % 2 == 1);
        const std::string damage = damageFile() + (trial % 2 == 1 ? ", beside a log" : "");
        if (trial == 0) {
            const auto start = std::chrono::steady_clock::now();
            {
                const StoreOnDisk copy(folder);
                const Session measured(copy);
            }
            lasting = std::chrono::steady_clock::now() - start;
        }
        // The start runs in a process of its own, which says whether it told of damage.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            Session started(folder);
            const bool told = started.report.opening == MovedAside;
            if (told)
                started.store.repairTold(); // as the game does once the player has read of it
            if (write(ends[1], told ? "+" : "-", 1) == 1)
                pause();
            _exit(1);
        }
        close(ends[1]);
        std::this_thread::sleep_for(lasting * random.real(0, 1.2));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        char told = 0;
        const bool over = read(ends[0], &told, 1) == 1;
        close(ends[0]);
        const std::string stage = over ? "start over" : stageOfRepair(file);
        ++outcomes["killed: " + stage];
        SCOPED_TRACE(stage + ", " + damage);
        expectNoSilentLoss(damage, saved, over && told == '+');
    }
}

TEST_F(LostPower, AFullDiskAtARepairLeavesTheFileAsFoundUntilAStartWithRoom) {
    fs::copy_file(file, sound());
    const auto fileSize = static_cast<int>(fs::file_size(file));
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        laySoundStore(trial % 2 == 1);
        const std::string damage = damageFile() + (trial % 2 == 1 ? ", beside a log" : "");
        const std::string damaged = contentsOf(file), log = contentsOf(fs::path(file) += "-wal");
        Store::Opening opening = Fine;
        {
            const FullDisk full(random.below(fileSize));
            Session game(folder);
            opening = game.report.opening;
            EXPECT_TRUE(opening != Locked && opening != NewerVersion) << static_cast<int>(opening);
            if (opening == Unrepaired) {
                EXPECT_FALSE(game.save(moment(1), playedSlot)) << "nothing can be saved";
            }
        }
        if (opening == Unrepaired) {
            EXPECT_TRUE(contentsOf(file) == damaged) << "the file left in place was changed";
            EXPECT_TRUE(contentsOf(fs::path(file) += "-wal") == log);
            ++outcomes[damage + ": no room for the repair"];
        }
        expectNoSilentLoss(damage, saved, opening == MovedAside || opening == Unrepaired);
    }
}

} // namespace
} // namespace zelvor
