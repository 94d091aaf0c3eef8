// Three played careers against a killed game, a full disk and a damaged file.
#include "match/engine.h"
#include "support/full_disk.h"
#include "support/sample_league.h"
#include "support/session.h"
#include "support/sudden_kill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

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

    /// Each career comes back exactly, or the player is told of its loss; and saving works again.
    void expectNoSilentLoss(const std::string& damage) {
        Session next(folder);
        const bool fileReported = next.report.opening == MovedAside;
        EXPECT_TRUE(fileReported || next.report.opening == Fine);
        EXPECT_TRUE(next.defaults == defaults || fileReported || next.report.defaultsRebuilt);
        EXPECT_TRUE(next.names == sampleNames());
        for (const auto& [slot, career] : careers) {
            const LoadResult result = next.saves.loadData(slot);
            if (result == LoadResult::Loaded)
                EXPECT_TRUE(next.league == career) << "slot " << slot;
            else
                EXPECT_TRUE(result == LoadResult::Damaged || fileReported) << "slot " << slot;
            ++outcomes[damage + (result == LoadResult::Loaded ? ": slot kept" : ": loss told")];
        }
        EXPECT_TRUE(next.save(moment(0), playedSlot));
        if (fileReported)
            fs::remove(next.store.movedTo());
    }

    const int trials = trialCount();
    TemporaryFolder folder;
    fs::path file = folder.path() / Store::fileName;
    Random random{11};
    DefaultLeague defaults;
    std::map<int, League> careers;
    std::vector<League> moments;
    std::map<std::string, int> outcomes;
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
            fs::resize_file(file, trial == 0 ? 0 : random.below(fileSize));
            expectNoSilentLoss("cut short");
            continue;
        }
        // One of the disk's blocks or one of the store's pages, as zeros or as noise.
        std::string page(random.below(2) == 0 ? 4096 : 32768, '\0');
        if (random.below(2) == 0)
            std::ranges::generate(page, [&] { return static_cast<char>(random.below(256)); });
        const auto pageSize = static_cast<int>(page.size());
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(std::streamoff{random.below(fileSize / pageSize)} * pageSize)
            << page;
        expectNoSilentLoss("overwritten");
    }
}

} // namespace
} // namespace zelvor
