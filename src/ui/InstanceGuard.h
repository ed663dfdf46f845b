#pragma once

#include <filesystem>

namespace maischtakt {

class Dialogs;
class InstanceLock;

// One running program per installation folder: two would both rewrite the
// settings file twice a second and tear it. A second start says so and ends
// before it reads or writes any file of the installation.
class InstanceGuard {
public:
    InstanceGuard(InstanceLock& lock, Dialogs& dialogs) : lock_(lock), dialogs_(dialogs) {}

    // True when this run may use the folder. False when another program
    // holds it: the brewer has been told, and the program ends. A folder
    // that takes no lock at all is used anyway, as the brew matters more.
    bool Claim(const std::filesystem::path& installDir);

private:
    InstanceLock& lock_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
