/*
 * Packs a status into the fixed 19 bytes and reads it back. Byte 0 is the start mark, 1 the
 * outputs, 2 the process state, 3 the set temperature, 4 and 5 the raw temperature, 6 and 7 the
 * extra functions, and the tail fills the rest. Both directions use the same bit and byte helpers,
 * so a change to one of these changes both.
 */
#include "devices/StatusDatagram.h"

#include <cstdint>

#include "text/NumberText.h"

namespace maischtakt {

namespace {

constexpr char kStart = 'C';
constexpr std::string_view kTail = "----------c";
constexpr std::size_t kTailOffset = 8;
// Bit of each output in byte 1, in OutputChannel order.
constexpr std::array<std::uint8_t, 4> kOutputBits = {0x01, 0x02, 0x04, 0x08};
constexpr char kRunning = 'Q';
constexpr char kPaused = 'R';
constexpr char kOtherwise = 'T';
constexpr std::int64_t kMaxTenths = 65535;

char StateByte(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return kRunning;
    case ProcessState::Paused: return kPaused;
    case ProcessState::Stopped: break;
    }
    return kOtherwise;
}

std::optional<ProcessState> StateFrom(char byte) {
    switch (byte) {
    case kRunning: return ProcessState::Running;
    case kPaused: return ProcessState::Paused;
    case kOtherwise: return ProcessState::Stopped;
    default: return std::nullopt;
    }
}

// Extra function 1 is the top bit of byte 6, 8 its lowest; 9 and 10 are
// bits 1 and 0 of byte 7.
std::uint8_t ExtraFunctionBit(std::size_t index) {
    // Index 2 gives place 5 and so 0x20 in byte 6; index 8 gives place 1 and so 0x02 in byte 7.
    const std::size_t place = index < 8 ? 7 - index : 9 - index;
    return static_cast<std::uint8_t>(1u << place);
}

std::size_t ExtraFunctionByte(std::size_t index) { return index < 8 ? 6 : 7; }

char AsChar(unsigned value) { return static_cast<char>(static_cast<std::uint8_t>(value & 0xFFu)); }

// Goes through uint8_t because a signed char of 0x80 or more would otherwise widen to a huge
// unsigned value.
unsigned AsUnsigned(char byte) { return static_cast<std::uint8_t>(byte); }

} // namespace

std::string BuildStatusDatagram(const StatusDatagram& status) {
    const StatusBytes bytes = StatusDatagramBytes(status);
    return std::string(bytes.begin(), bytes.end());
}

StatusBytes StatusDatagramBytes(const StatusDatagram& status) {
    // Zeroed first, since the code below sets only the bits that are on and leaves byte 4 alone
    // for a negative temperature.
    StatusBytes bytes{};
    bytes[0] = kStart;
    unsigned outputs = 0;
    for (std::size_t i = 0; i < kOutputBits.size(); ++i) {
        outputs |= status.outputs[i] ? kOutputBits[i] : 0u;
    }
    bytes[1] = AsChar(outputs);
    bytes[2] = StateByte(status.processState);
    bytes[3] = AsChar(static_cast<unsigned>(status.setTemperature));
    const std::int64_t tenths = RoundToInteger(static_cast<double>(status.rawTemperature * 10));
    if (tenths < 0) {
        // -1.5 °C is -15 tenths and sends 0 and 241, which reads back as 24.1 °C.
        bytes[5] = AsChar(static_cast<unsigned>(tenths & 0xFF));
    } else {
        const auto v = static_cast<unsigned>(tenths > kMaxTenths ? kMaxTenths : tenths);
        // 65.3 °C is 653 tenths: 2 in byte 4 and 141 in byte 5.
        bytes[4] = AsChar(v / 256);
        bytes[5] = AsChar(v % 256);
    }
    for (std::size_t i = 0; i < status.extraFunctions.size(); ++i) {
        if (status.extraFunctions[i]) {
            const std::size_t at = ExtraFunctionByte(i);
            // Several functions share a byte, so each bit is added to those already set.
            bytes[at] = AsChar(AsUnsigned(bytes[at]) | ExtraFunctionBit(i));
        }
    }
    kTail.copy(bytes.data() + kTailOffset, kTail.size());
    return bytes;
}

std::optional<StatusDatagram> ParseStatusDatagram(std::string_view bytes) {
    // The size is tested first, which keeps the index and the substr after it within the bytes.
    if (bytes.size() != StatusDatagram::kSize || bytes[0] != kStart || bytes.substr(kTailOffset) != kTail) {
        return std::nullopt;
    }
    const std::optional<ProcessState> state = StateFrom(bytes[2]);
    if (!state) {
        return std::nullopt;
    }
    StatusDatagram status;
    for (std::size_t i = 0; i < kOutputBits.size(); ++i) {
        // Bits above the lowest four are ignored.
        status.outputs[i] = (AsUnsigned(bytes[1]) & kOutputBits[i]) != 0;
    }
    status.processState = *state;
    status.setTemperature = static_cast<int>(AsUnsigned(bytes[3]));
    status.rawTemperature = static_cast<long double>(AsUnsigned(bytes[4]) * 256 + AsUnsigned(bytes[5])) / 10;
    for (std::size_t i = 0; i < status.extraFunctions.size(); ++i) {
        status.extraFunctions[i] = (AsUnsigned(bytes[ExtraFunctionByte(i)]) & ExtraFunctionBit(i)) != 0;
    }
    return status;
}

} // namespace maischtakt
