#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include <QObject>

#include "platform/GuardChannel.h"

class QSocketNotifier;

namespace maischtakt {

// The guard process of the program: the running program file itself (the
// one this process runs, even when an update has replaced it on the disk
// since, so that both speak the same version of the pipe), started with
// "--guard" in a process group of its own (Ctrl+C in a terminal does not
// reach it), with one end of a socket pair as its standard input, the pipe
// of both directions, and of the program's open files only its standard
// output and error. The guard's end of the pipe closes when it dies, so its
// end shows here as the pipe's end. A guard is never ended from here: at the
// program's end it hears "closed", and one that is switching everything off
// goes on.
class QtGuardProcess : public QObject, public GuardChannel {
    Q_OBJECT
public:
    // programName: the guard's name in the process list.
    explicit QtGuardProcess(std::filesystem::path programName);
    ~QtGuardProcess() override;
    QtGuardProcess(const QtGuardProcess&) = delete;
    QtGuardProcess& operator=(const QtGuardProcess&) = delete;

    Result<void> Start() override;
    bool Running() const override { return pipe_ >= 0; }
    void Write(std::string_view bytes) override;
    void SetHandlers(BytesHandler onBytes, EndHandler onEnd) override;
    void ReadPending() override;

private:
    // Reads what the pipe holds now; false once nothing more is waiting.
    bool ReadGuard();
    void ClosePipe();
    // Collects the guards that have ended, so none lingers as a zombie.
    void ReapEnded();

    std::filesystem::path programName_;
    int pipe_ = -1;
    pid_t pid_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // Bytes that the full pipe did not take yet.
    std::string unsent_;
    std::vector<pid_t> ended_;
    BytesHandler onBytes_;
    EndHandler onEnd_;
};

} // namespace maischtakt
