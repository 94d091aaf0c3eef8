// Lets a test meet files as a player's own account meets them, although the tests may run as root.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <sys/types.h>
#include <unistd.h>

namespace zelvor {

/// While one of these lives, this process reads and writes files with the rights of an ordinary
/// account: as "nobody" where it runs as root, whom file modes do not stop; elsewhere as itself.
class OrdinaryAccount {
public:
    static constexpr uid_t nobody = 65534;

    OrdinaryAccount() : fromRoot_(geteuid() == 0) {
        if (fromRoot_ && (setresgid(-1, nobody, -1) != 0 || setresuid(-1, nobody, -1) != 0))
            throw std::runtime_error("cannot act as an ordinary account");
    }
    ~OrdinaryAccount() {
        if (fromRoot_ && (setresuid(-1, 0, -1) != 0 || setresgid(-1, 0, -1) != 0))
            std::terminate();
    }
    OrdinaryAccount(const OrdinaryAccount&) = delete;
    OrdinaryAccount& operator=(const OrdinaryAccount&) = delete;

    /// Makes `path` the account's own, as the player's folder and what the game made in it are.
    static void owns(const std::filesystem::path& path) {
        if (geteuid() == 0 && chown(path.c_str(), nobody, nobody) != 0)
            throw std::runtime_error("cannot hand over " + path.string());
    }

    /// Hands `folder` and all in it to the account, but for the store file, which root keeps and
    /// which all may read, as a backup restored with another owner's rights.
    static void ownsAllButTheStore(const std::filesystem::path& folder) {
        owns(folder);
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(folder))
            if (entry.path().filename() != "Quarnet.sqlite")
                owns(entry.path());
        namespace fs = std::filesystem;
        fs::permissions(folder / "Quarnet.sqlite",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

private:
    bool fromRoot_;
};

} // namespace zelvor
