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

private:
    bool fromRoot_;
};

} // namespace zelvor
