// Network time over the real HTTP client against a loopback server that sends chosen Date
// headers, hangs, or answers with an error.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "core/NetWorkTime.h"
#include "platform/app/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/sys/Clock.h"

using platform::sys::DateTime;

namespace {

// Answers GET /rfc, /offset, /garbage, /nodate and /500; holds /hang open without answering.
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free port, and getsockname reads the choice back for Url(). The
  // thread starts last, when the socket is listening and both fields are set, so a client can
  // connect as soon as the constructor returns.
  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting the socket down is what gets the thread out of a blocking accept on Linux: accept
  // returns a negative value and Serve() ends. The join comes before the loop over held_, because
  // until then the thread may still add to that list.
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
    for (int c : held_) ::close(c);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  // Connections are handled one after another on this single thread. A held request does not block
  // the next one, since its socket is just put aside.
  void Serve() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[2048];
      ssize_t n = ::recv(c, buf, sizeof buf - 1, 0);
      std::string req(buf, n > 0 ? static_cast<size_t>(n) : 0);
      // For "GET /rfc HTTP/1.1" the path starts at index 4 and the next space is at 8, so 8 - 4 =
      // 4 characters give "/rfc".
      std::string path = req.substr(4, req.find(' ', 4) - 4);
      std::string head;
      if (path == "/rfc") head = "HTTP/1.1 200 OK\r\nDate: Tue, 17 Dec 2024 10:00:00 GMT\r\n";
      if (path == "/offset") head = "HTTP/1.1 200 OK\r\nDate: Tue, 17 Dec 2024 18:00:00 +0800\r\n";
      if (path == "/garbage") head = "HTTP/1.1 200 OK\r\nDate: sometime soon\r\n";
      if (path == "/nodate") head = "HTTP/1.1 200 OK\r\n";
      if (path == "/500") head = "HTTP/1.1 500 Oops\r\nDate: Tue, 17 Dec 2024 10:00:00 GMT\r\n";
      // A path that matched no line above, such as /hang, lands here. The socket stays open so
      // that the client has to run into its own time-out; closing it would end the request early.
      if (head.empty()) {
        held_.push_back(c);  // never answered
        continue;
      }
      // The zero length and the blank line complete the answer, so the client need not wait for a
      // body.
      head += "Content-Length: 0\r\nConnection: close\r\n\r\n";
      ::send(c, head.data(), head.size(), 0);
      ::close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;
};

class LoopbackNetTime : public ::testing::Test {
 protected:
  LoopbackNetTime() {
    platform::net::SetHttpClient(&http);
    GameManager::SetScheduler(&scheduler);
    // Each reported state is appended, so a test can compare the whole sequence and would notice a
    // second report.
    time.onNetWorkTimeDelCallBack = [this](TimeState s) { results.push_back(s); };
  }
  ~LoopbackNetTime() override {
    GameManager::SetScheduler(nullptr);
    platform::net::SetHttpClient(nullptr);
  }
  // Runs frames (about 60 a second) until the attempt has its answer or `seconds` passed.
  void RunUntilAnswered(double seconds) {
    // The deadline uses real time because the sockets and the client's time-outs do too; a fake
    // clock could not move them along.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (results.empty() && std::chrono::steady_clock::now() < end) {
      http.Poll();
      scheduler.Step(platform::sys::GetClock().RealtimeSinceStartup());
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }

  // Declared first and so destroyed last: the server is still there when the client goes away.
  LoopbackServer server;
  platform::net::CurlHttpClient http;
  platform::app::Scheduler scheduler;
  NetWorkTime time;
  std::vector<TimeState> results;
};

}  // namespace

TEST_F(LoopbackNetTime, TheFirstReadableDateWins) {
  // The unreadable and the hanging address stand first, so success cannot depend on the position
  // in the list. Either of the last two may win the race with the same result.
  time.timeUrls = {server.Url("/garbage"), server.Url("/hang"), server.Url("/offset"), server.Url("/rfc")};
  time.InitTime();
  RunUntilAnswered(5);
  ASSERT_EQ(results, std::vector<TimeState>{TimeState::state_success});
  // Both readable answers name the same instant: 10:00 UTC is 18:00 in UTC+8.
  EXPECT_EQ(time.loginTime, *DateTime::FromParts(2024, 12, 17, 18, 0, 0));
}

TEST_F(LoopbackNetTime, GarbageMissingDateErrorAndTimeOutAreOneFailure) {
  // The /500 answer carries a perfectly readable Date, so it counts as a failure purely because of
  // its status.
  time.timeUrls = {server.Url("/garbage"), server.Url("/nodate"), server.Url("/500"), server.Url("/hang")};
  time.InitTime();
  // Eight seconds leave room for the hanging request to reach its time-out; the loop returns
  // earlier once a state is reported.
  RunUntilAnswered(8);
  // The fourth failure is the hanging request's time-out.
  EXPECT_EQ(results, std::vector<TimeState>{TimeState::state_fail});
  EXPECT_EQ(time.curReqCount, 4);
  EXPECT_FALSE(time.isGetTime);
}
