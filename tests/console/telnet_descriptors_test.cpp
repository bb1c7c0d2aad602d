// The access server when the process runs out of file descriptors: the
// waiting clients are taken once descriptors are free again, and the
// shortage is logged once.

#include <fstream>
#include <sstream>

#include "platform/strovan_log.h"
#include "tests/console/telnet_fixture.h"
#include "tests/platform/descriptor_limit.h"

namespace telnet_test {
namespace {

int log_lines_with(const std::string& text) {
    std::ifstream in(strovan_log::log_path());
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

using TelnetDescriptors = Telnet_Test;

TEST_F(TelnetDescriptors, ServesAgainAfterRunningOutOfDescriptors) {
    add_routers(1);
    start_server();
    auto before = bound_client(1);

    std::vector<std::unique_ptr<Client>> waiting;
    {
        testing_support::Descriptor_Squeeze squeeze;
        // Each round leaves one descriptor: the client's own socket takes it,
        // and the server has none for its end.
        for (int round = 0; round < 3; ++round) {
            squeeze.fill(1);
            waiting.push_back(std::make_unique<Client>(port));
            ASSERT_TRUE(waiting.back()->connected());
            ASSERT_TRUE(wait_until([&] { return server->Accept_Paused(); }));
            // The retry finds no descriptor either: still waiting, not logged again.
            timers.advance(Accept_Retry_Ms);
            ASSERT_TRUE(wait_until([&] { return server->Accept_Paused(); }));
        }
        EXPECT_TRUE(server->Listening());
        for (const auto& client : waiting) EXPECT_EQ(client->screen(), "");
        // The client already in keeps its console meanwhile.
        before->send("enable\r");
        EXPECT_TRUE(before->wait_for("Router#")) << before->screen();
    }
    // Logged once, with the descriptor the server keeps for it.
    EXPECT_EQ(log_lines_with("could not be taken"), 1);
    // Descriptors are free again: the next try takes every waiting client.
    timers.advance(Accept_Retry_Ms);
    for (const auto& client : waiting) EXPECT_TRUE(client->wait_for("Pick one.")) << client->screen();
    EXPECT_FALSE(server->Accept_Paused());
    EXPECT_EQ(log_lines_with("taken again"), 1);
    auto after = connect_client();
    EXPECT_EQ(server->Open_Session_Count(), 5);
}

TEST_F(TelnetDescriptors, ClosedSessionLetsTheWaitingClientIn) {
    add_routers(1);
    start_server();
    auto first = connect_client();
    std::unique_ptr<Client> waiting;
    testing_support::Descriptor_Squeeze squeeze;
    squeeze.fill(1);
    waiting = std::make_unique<Client>(port);
    ASSERT_TRUE(waiting->connected());
    ASSERT_TRUE(wait_until([&] { return server->Accept_Paused(); }));
    // The first client leaves; its descriptor goes to the waiting one, with
    // no timer needed.
    first->close();
    EXPECT_TRUE(waiting->wait_for("Pick one.")) << waiting->screen();
    EXPECT_FALSE(server->Accept_Paused());
}

}  // namespace
}  // namespace telnet_test
