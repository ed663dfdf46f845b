/*
 * Checks that the process holding a UDP port is found by id and name, with this test process
 * itself as the holder, and that nobody is found once the socket is closed.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/UdpPortHolder.h"

namespace maischtakt::test {
namespace {

// A UDP socket of this process on a free port of 127.0.0.1.
class BoundSocket {
public:
    BoundSocket() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
        // The port stays 0, which lets the system choose a free one; getsockname then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no free UDP port";
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~BoundSocket() { Close(); }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    void Close() {
        if (fd_ >= 0) {
            close(fd_);
            // Marks the socket as closed, so the destructor does nothing after an explicit Close.
            // The port number is kept, as the test asks for it again afterwards.
            fd_ = -1;
        }
    }
    std::uint16_t Port() const { return port_; }

private:
    int fd_;
    std::uint16_t port_ = 0;
};

TEST(UdpPortHolder, NamesTheProcessThatHoldsThePortAndNoneOnceItIsFree) {
    BoundSocket socket;
    const std::optional<UdpPortHolder> holder = FindUdpPortHolder(socket.Port());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, getpid());
    EXPECT_FALSE(holder->name.empty());
    socket.Close();
    EXPECT_FALSE(FindUdpPortHolder(socket.Port()));
}

} // namespace
} // namespace maischtakt::test
