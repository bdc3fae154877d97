/*
 * Checks the HTTP client against a small server run by the test itself, and the scripted fake
 * against its own rules. Get returns a request at once; Poll later delivers the answer and runs
 * the callback on the calling thread, so each test polls until nothing is pending before it reads
 * responses. The server gives every connection its own thread, and its stop flag ends them all.
 * Further tests cover closing a client with work left, holding requests back, unloading curl when
 * idle, and replacing the shared client.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

using namespace platform::net;

namespace {

// A small HTTP server on 127.0.0.1 with a few fixed pages:
//   /date      200 with a Date header
//   /lower     200 with lower-case header names
//   /missing   404 (with a Date header)
//   /redirect  302 to /date
//   /echo      200 echoing the X-Test request header as X-Echo
//   /hang      accepts and never answers
//   /gate      answers only once four /gate requests are open at the same time
class TestServer {
 public:
  TestServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so parallel runs do not collide; getsockname reads
    // back which it was.
    a.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listen_, 16);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, when the socket already listens and every member is built. A client may
    // connect as soon as the constructor returns, as the backlog holds the connection until it is
    // accepted.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~TestServer() {
    stop_ = true;
    gateCv_.notify_all();
    // The acceptor goes first because it alone appends to workers_; once it has ended, the loop
    // below can walk the vector without a lock. The listening socket is closed last, when no
    // thread polls it any more.
    acceptor_.join();
    for (auto& t : workers_) t.join();
    close(listen_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // Waits 20 ms at most, so that stop_ is looked at even when nobody connects; a bare accept
      // would block the destructor's join.
      if (poll(&p, 1, 20) <= 0) continue;
      const int fd = accept(listen_, nullptr, nullptr);
      // One thread for each connection: /gate and /hang block theirs, and the other pages must
      // still be answered meanwhile.
      if (fd >= 0) workers_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  static std::string ReadRequest(int fd) {
    std::string req;
    char buf[2048];
    // The request may arrive in pieces, so it is gathered until the blank line that ends the
    // headers. Two seconds of silence, a close or an error end the wait, and whatever has come so
    // far is returned.
    while (req.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) break;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    return req;
  }

  // MSG_NOSIGNAL turns a write to a client that has gone into an error, where SIGPIPE would end
  // the whole test process. The result is dropped on purpose, since some tests leave early.
  void Send(int fd, const std::string& text) { (void)!send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

  void Serve(int fd) {
    const std::string req = ReadRequest(fd);
    const size_t sp = req.find(' ');
    // Takes the text between the first two blanks: in "GET /date HTTP/1.1" they are at 3 and 9,
    // which gives 9 - 3 - 1 = 5 characters, /date. A request with no blank gives an empty path and
    // ends up in the last branch.
    const std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
    const std::string date = "Date: Tue, 17 Dec 2024 10:00:00 GMT\r\n";
    if (path == "/date") {
      Send(fd, "HTTP/1.1 200 OK\r\n" + date + "Content-Length: 5\r\nConnection: close\r\n\r\nhello");
    } else if (path == "/lower") {
      // The blanks on both sides of the date are there for the client to trim.
      Send(fd, "HTTP/1.1 200 OK\r\ndate:   Wed, 18 Dec 2024 01:02:03 GMT  \r\ncontent-length: 0\r\n\r\n");
    } else if (path == "/missing") {
      Send(fd, "HTTP/1.1 404 Not Found\r\n" + date + "Content-Length: 0\r\n\r\n");
    } else if (path == "/redirect") {
      // X-First appears in this answer alone, so it gives away a client that mixes the headers of
      // the redirect with those of the final page.
      Send(fd, "HTTP/1.1 302 Found\r\nX-First: 1\r\nLocation: /date\r\nContent-Length: 0\r\n\r\n");
    } else if (path == "/echo") {
      const size_t h = req.find("X-Test: ");
      // "X-Test: " is 8 characters long, so the value starts at h + 8 and runs to the end of its
      // line.
      const std::string v = h == std::string::npos ? "" : req.substr(h + 8, req.find("\r\n", h) - h - 8);
      Send(fd, "HTTP/1.1 200 OK\r\nX-Echo: " + v + "\r\nContent-Length: 0\r\n\r\n");
    } else if (path == "/gate") {
      std::unique_lock<std::mutex> lock(gateMutex_);
      ++gateOpen_;
      gateCv_.notify_all();
      // The count only grows. A client that sends one request after another would stay stuck at 1,
      // while four open together release each other.
      gateCv_.wait(lock, [this] { return gateOpen_ >= 4 || stop_; });
      lock.unlock();
      if (!stop_) Send(fd, "HTTP/1.1 200 OK\r\n" + date + "Content-Length: 0\r\n\r\n");
    } else {  // /hang
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Let the client read everything before the close.
    shutdown(fd, SHUT_WR);
    char buf[256];
    pollfd p{fd, POLLIN, 0};
    // Reads until the client closes or stays quiet for 50 ms. Closing a socket with unread input
    // can make TCP reset the connection, and the client could then lose the answer just sent.
    while (!stop_ && poll(&p, 1, 50) > 0 && recv(fd, buf, sizeof buf, 0) > 0) {
    }
    close(fd);
  }

  int listen_ = -1;
  int port_ = 0;
  // Written by the destructor's thread and read by the acceptor and the workers without a lock,
  // hence atomic.
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> workers_;
  std::mutex gateMutex_;
  std::condition_variable gateCv_;
  int gateOpen_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still zero, so the system assigns a free port. The socket never listens and is
  // closed again, so a connection to that port is refused at once instead of timing out.
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

// Polls like the main loop does, one "frame" every 5 ms, until nothing is pending (10 s at most).
void PollUntilIdle(HttpClient& c) {
  for (int i = 0; i < 2000 && c.PendingCount() > 0; ++i) {
    c.Poll();
    if (c.PendingCount() == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

TEST(HttpResponse, HeaderNamesCompareWithoutCase) {
  HttpResponse r = HttpResponse::Answer(200, {{"Content-Type", "text/html"}, {"Date", "first"}, {"DATE", "second"}});
  EXPECT_TRUE(r.Ok());
  // Of several headers whose names differ only in case, the first one counts.
  EXPECT_EQ(r.Header("DATE"), "first");
  EXPECT_EQ(r.Header("date"), "first");
  EXPECT_EQ(r.Header("content-type"), "text/html");
  EXPECT_FALSE(r.Header("Dat").has_value());
  EXPECT_FALSE(r.Header("").has_value());
  EXPECT_EQ(HttpResponse::Answer(503).outcome, HttpOutcome::HttpError);
  // A failure cannot carry the outcome Success; it is turned into NetworkError.
  EXPECT_EQ(HttpResponse::Failure(HttpOutcome::Success, "x").outcome, HttpOutcome::NetworkError);
}

TEST(HttpCurl, ReadsHeadersOfSeveralRequestsAtOnceOnThePollingThread) {
  TestServer server;
  CurlHttpClient client("korsavin-test");
  const auto caller = std::this_thread::get_id();
  std::vector<std::string> seen;
  std::vector<std::shared_ptr<HttpRequest>> reqs;
  for (int i = 0; i < 4; ++i) {
    // Runs inside Poll on this thread, which is why seen can be filled without a lock. It captures
    // locals by reference, so they have to outlive the polling.
    reqs.push_back(client.Get(server.Url("/gate"), {}, [&](const HttpRequest& r) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      seen.push_back(r.Response().Header("date").value_or("none"));
    }));
    EXPECT_FALSE(reqs.back()->Done());  // Get never waits for the answer
  }
  client.Poll();
  EXPECT_EQ(client.PendingCount(), 4u);  // nor does Poll
  PollUntilIdle(client);
  // The server answers only while all four are open together.
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& r : reqs) {
    EXPECT_TRUE(r->Response().Ok()) << r->Response().error;
    EXPECT_EQ(r->Response().status, 200);
  }
  EXPECT_EQ(seen[0], "Tue, 17 Dec 2024 10:00:00 GMT");
}

TEST(HttpCurl, AnswersAndFailuresOfEveryKind) {
  TestServer server;
  CurlHttpClient client;
  HttpRequestOptions shortWait;
  // The server never answers /hang, so only this limit ends that request and lets PollUntilIdle
  // finish early.
  shortWait.timeoutSeconds = 0.3;
  HttpRequestOptions echo;
  // The X-Bad value holds a line break, which written out as it stands would begin a header line
  // of its own. The request must still go out with X-Test intact.
  echo.headers = {{"X-Test", "abc 123"}, {"X-Bad", "a\r\nX-Injected: 1"}};

  auto date = client.Get(server.Url("/date"));
  auto lower = client.Get(server.Url("/lower"));
  auto missing = client.Get(server.Url("/missing"));
  auto redirect = client.Get(server.Url("/redirect"));
  auto echoed = client.Get(server.Url("/echo"), echo);
  auto hang = client.Get(server.Url("/hang"), shortWait);
  auto refused = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/date");
  auto badScheme = client.Get("file:///etc/passwd");
  auto empty = client.Get("");
  PollUntilIdle(client);

  EXPECT_TRUE(date->Response().Ok());
  EXPECT_EQ(date->Response().Header("Date"), "Tue, 17 Dec 2024 10:00:00 GMT");
  EXPECT_EQ(date->Response().Header("content-length"), "5");

  EXPECT_EQ(lower->Response().Header("DATE"), "Wed, 18 Dec 2024 01:02:03 GMT");  // blanks trimmed

  EXPECT_EQ(missing->Response().outcome, HttpOutcome::HttpError);
  // An error page is still an answer and keeps its status and headers; a refused connection,
  // checked below, has status 0.
  EXPECT_EQ(missing->Response().status, 404);
  EXPECT_FALSE(missing->Response().error.empty());
  EXPECT_TRUE(missing->Response().Header("Date").has_value());

  // Redirects are followed; the headers are those of the final answer.
  EXPECT_TRUE(redirect->Response().Ok());
  EXPECT_TRUE(redirect->Response().Header("Date").has_value());
  EXPECT_FALSE(redirect->Response().Header("X-First").has_value());

  EXPECT_EQ(echoed->Response().Header("X-Echo"), "abc 123");

  EXPECT_EQ(hang->Response().outcome, HttpOutcome::TimedOut);
  EXPECT_FALSE(hang->Response().error.empty());

  EXPECT_EQ(refused->Response().outcome, HttpOutcome::NetworkError);
  EXPECT_EQ(refused->Response().status, 0);
  EXPECT_FALSE(refused->Response().error.empty());

  // A link the client does not take still yields a request object, which ends with an outcome like
  // the others, so callers need no second error path.
  EXPECT_EQ(badScheme->Response().outcome, HttpOutcome::NetworkError);
  EXPECT_EQ(empty->Response().outcome, HttpOutcome::NetworkError);
}

TEST(HttpCurl, ClosingWithARequestInFlightDoesNotWait) {
  TestServer server;
  auto client = std::make_unique<CurlHttpClient>();
  bool called = false;
  auto r = client->Get(server.Url("/hang"), {}, [&](const HttpRequest&) { called = true; });
  client->Poll();
  // Destroys the client with the request still open. r shares ownership of the request, so it can
  // still be asked afterwards, and it stays undone because nothing will deliver an answer.
  client.reset();
  EXPECT_FALSE(called);
  EXPECT_FALSE(r->Done());
}

TEST(HttpCurl, RequestsMadeLaterOrHeldAreAnsweredAndAnUnpolledClientClosesAtOnce) {
  TestServer server;
  CurlHttpClient client;
  auto first = client.Get(server.Url("/date"));
  PollUntilIdle(client);
  // The client has run dry by now, so this shows that it takes up work again after being idle.
  auto second = client.Get(server.Url("/lower"));
  PollUntilIdle(client);
  EXPECT_TRUE(first->Response().Ok()) << first->Response().error;
  EXPECT_EQ(second->Response().Header("Date"), "Wed, 18 Dec 2024 01:02:03 GMT");

  // Held, a request waits unsent through any number of polls; released, it goes.
  CurlHttpClient held;
  held.Hold(true);
  auto waiting = held.Get(server.Url("/date"));
  for (int i = 0; i < 20; ++i) {
    held.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(waiting->Done());
  held.Hold(false);
  PollUntilIdle(held);
  EXPECT_TRUE(waiting->Response().Ok()) << waiting->Response().error;

  bool called = false;
  auto unpolled = std::make_unique<CurlHttpClient>();
  auto r = unpolled->Get(server.Url("/date"), {}, [&](const HttpRequest&) { called = true; });
  EXPECT_EQ(unpolled->PendingCount(), 1u);
  // Callbacks come from Poll, and this client was never polled, so none may run while it closes.
  unpolled.reset();
  EXPECT_FALSE(called);
  EXPECT_FALSE(r->Done());
}

// Whether a library whose file name holds `name` is mapped in this process.
bool Mapped(const std::string& name) {
  // Linux lists the files mapped into the process here, one mapping to a line. If the list cannot
  // be opened, the loop ends at once and the answer is false.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(name) != std::string::npos) return true;
  return false;
}

// Done with its requests and idle, the client ends its worker and unloads curl with the
// libraries it brought; a later request loads them again and is answered as the first was.
TEST(HttpCurl, AnIdleClientLetsCurlGoAndALaterRequestLoadsItAgain) {
  TestServer server;
  CurlHttpClient client;
  client.SetRetireAfter(0.2);
  // The same page twice: the second pass starts with curl unloaded and has to load it again.
  for (const char* page : {"/lower", "/lower"}) {
    SCOPED_TRACE(page);
    auto r = client.Get(server.Url(page));
    PollUntilIdle(client);
    EXPECT_TRUE(r->Response().Ok()) << r->Response().error;
    EXPECT_EQ(r->Response().Header("Date"), "Wed, 18 Dec 2024 01:02:03 GMT");
    EXPECT_TRUE(CurlLibraryLoaded());
    // Allows 500 rounds of 10 ms, about 5 seconds, for a client told to retire after 0.2, and goes
    // on polling as a main loop would.
    for (int i = 0; i < 500 && CurlLibraryLoaded(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(CurlLibraryLoaded());
    // Looks at the mappings as well, since a library still held by another reference would stay in
    // the process.
    EXPECT_FALSE(Mapped("libcurl"));
  }
}

TEST(HttpFake, ScriptedAnswersArriveAfterTheChosenPolls) {
  FakeHttpClient fake;
  // The 2 is the number of polls that pass first: the answer comes with the third. The queued
  // answer below has no delay and comes with the first.
  fake.SetAnswer("https://a", HttpResponse::Answer(200, {{"Date", "Tue, 17 Dec 2024 10:00:00 GMT"}}), 2);
  fake.QueueAnswer("https://a", HttpResponse::Failure(HttpOutcome::TimedOut, "timed out"));
  int calls = 0;
  auto first = fake.Get("https://a", {}, [&](const HttpRequest&) { ++calls; });   // takes the queued answer
  auto second = fake.Get("https://a", {}, [&](const HttpRequest&) { ++calls; });  // the standing one
  auto third = fake.Get("https://b");                                             // no answer yet
  EXPECT_FALSE(first->Done());
  fake.Poll();
  EXPECT_EQ(first->Response().outcome, HttpOutcome::TimedOut);
  EXPECT_FALSE(second->Done());
  fake.Poll();
  EXPECT_FALSE(second->Done());
  fake.Poll();
  EXPECT_TRUE(second->Response().Ok());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(fake.PendingCount(), 1u);
  // Complete only supplies the answer; it is delivered by the next Poll, so third is not done
  // until then. With no unanswered request for the link it returns false.
  EXPECT_TRUE(fake.Complete("https://b", HttpResponse::Answer(200)));
  EXPECT_FALSE(fake.Complete("https://b", HttpResponse::Answer(200)));  // already answered
  EXPECT_FALSE(third->Done());
  fake.Poll();
  EXPECT_TRUE(third->Done());
  EXPECT_EQ(fake.RequestedUrls(), (std::vector<std::string>{"https://a", "https://a", "https://b"}));
}

TEST(HttpFake, ACallbackMayStartANewRequest) {
  FakeHttpClient fake;
  fake.SetAnswer("u", HttpResponse::Answer(200));
  int done = 0;
  // A named std::function, because the lambda has to refer to itself. It does so by reference and
  // must therefore live until the last poll.
  std::function<void(const HttpRequest&)> again = [&](const HttpRequest&) {
    if (++done < 3) fake.Get("u", {}, again);
  };
  fake.Get("u", {}, again);
  // Each callback adds a request while Poll is still at work, so the list of pending requests must
  // bear being changed under it. Five polls are enough for the chain of three.
  for (int i = 0; i < 5; ++i) fake.Poll();
  EXPECT_EQ(done, 3);
  EXPECT_EQ(fake.PendingCount(), 0u);
}

TEST(HttpInUse, TheClientCanBeReplacedAndIsPolled) {
  FakeHttpClient fake;
  fake.SetAnswer("u", HttpResponse::Answer(200));
  SetHttpClient(&fake);
  auto r = GetHttpClient().Get("u");
  PollHttpClient();
  EXPECT_TRUE(r->Done());
  // Puts the shared client back before the local fake it points to is destroyed.
  SetHttpClient(nullptr);
}
