#pragma once

namespace maischtakt {

class DeferredCredentialStore;
class InstallDir;

// Moves the passwords that a start read from Setup.txt into the credential
// store once the window shows, so the start waits on no store: until then
// they wait in memory and in Setup.txt, where a start after a kill finds them.
class StartUpPasswordMove {
public:
    // installDir must outlive this object.
    explicit StartUpPasswordMove(const InstallDir& installDir);

    // Passwords read from now on wait in heldPasswords, which must outlive
    // this object, until Finish.
    void HoldIn(DeferredCredentialStore& heldPasswords);
    // The store passwords wait in, nullptr when they go straight to their store.
    DeferredCredentialStore* HeldPasswords() const { return heldPasswords_; }

    // Writes the waiting passwords to their store; once it holds them,
    // Setup.txt becomes its safe copy again, which holds none. Later calls
    // do nothing.
    void Finish();

private:
    const InstallDir& installDir_;
    DeferredCredentialStore* heldPasswords_ = nullptr;
};

} // namespace maischtakt
