#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devices/DeviceFixture.h"
#include "support/FileBytes.h"

namespace maischtakt::test {

// A real reply of a device, from the shared fixtures ("tasmota/power1-on-multi-relay.json").
inline std::string DeviceReplyFile(const std::string& relative) {
    return ReadBytes(std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "devices" / relative);
}

// The program with its Tasmota devices and Edimax plugs on the fake HTTP
// port, which keeps every request open until the test answers it.
class HttpDeviceFixture : public DeviceFixture {
protected:
    void Answer(int status, const std::string& body, std::size_t index = 0) {
        http.Answer(index, HttpReply{status, body});
    }
    void Fail(const std::string& why = "Verbindung abgelehnt", std::size_t index = 0) {
        http.Answer(index, Failed{why});
    }
    // Automatik, Aus, An: the output is forced on from the next send tick.
    void ForceOn(ControlId modeButton) {
        Click(modeButton);
        Click(modeButton);
    }
    // Back to Automatik: the stopped process holds the output off.
    void Release(ControlId modeButton) { Click(modeButton); }
    // Runs the program second by second until a request is open.
    bool RunUntilRequest(int maxSeconds = 30) {
        for (int second = 0; second < maxSeconds && http.open.empty(); ++second) {
            RunSeconds(1);
        }
        return !http.open.empty();
    }
    std::vector<std::string> OpenUrls() const {
        std::vector<std::string> urls;
        for (const auto& open : http.open) {
            urls.push_back(open.request.url);
        }
        return urls;
    }
};

} // namespace maischtakt::test
