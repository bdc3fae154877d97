#pragma once
// HTTP GET with response headers only (no body is kept).
//
// A client sends requests without ever blocking the caller; Poll(), called once per frame on
// the main loop, hands the finished ones to their request objects and callbacks, so results
// are only ever seen on the main loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

struct HttpHeader {
  std::string name;
  std::string value;
};

enum class HttpOutcome {
  Pending,       // not finished yet
  Success,       // an answer with a status below 400
  HttpError,     // an answer with a status of 400 or more (headers are kept)
  NetworkError,  // no answer: refused, unreachable, name not resolved, TLS failure, ...
  TimedOut,      // no complete answer within the request's time-out
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Pending;
  int64_t status = 0;               // HTTP status, 0 without an answer
  std::string error;                // what went wrong, empty on success
  std::vector<HttpHeader> headers;  // of the final answer (after redirects), in order

  bool Ok() const { return outcome == HttpOutcome::Success; }
  // The first header of that name, compared without regard to case; nullopt when absent.
  std::optional<std::string> Header(std::string_view name) const;

  // Shorthands for scripted answers.
  static HttpResponse Answer(int64_t status, std::vector<HttpHeader> headers = {});
  static HttpResponse Failure(HttpOutcome outcome, std::string error);
};

struct HttpRequestOptions {
  double timeoutSeconds = 3.0;
  std::vector<HttpHeader> headers;  // extra request headers
};

class HttpRequest {
 public:
  HttpRequest(uint64_t id, std::string url) : id_(id), url_(std::move(url)) {}
  uint64_t Id() const { return id_; }
  const std::string& Url() const { return url_; }
  bool Done() const { return response_.outcome != HttpOutcome::Pending; }
  const HttpResponse& Response() const { return response_; }

  // Used by clients when they hand the result over on the main loop.
  void Complete(HttpResponse response) { response_ = std::move(response); }

 private:
  uint64_t id_;
  std::string url_;
  HttpResponse response_;
};

using HttpCallback = std::function<void(const HttpRequest&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET; `done`, if set, runs in the Poll() that finishes the request.
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpRequestOptions& options = {},
                                           HttpCallback done = {}) = 0;
  // Hands finished requests over (main loop, once per frame). Never blocks.
  virtual void Poll() = 0;
  // Requests started and not yet handed over.
  virtual size_t PendingCount() const = 0;
};

// The real client: libcurl's multi interface on a worker thread. TLS certificates and host
// names are checked, only http and https are followed (up to 5 redirects), every request has
// its own time-out (connect included), signals are never used, and a hung name lookup never
// holds the worker (quick exit). The worker, curl and its TLS library start at the first Poll()
// after the first request, unless held; idle for a while (5 s) with nothing asked, the worker
// ends and curl is unloaded with the libraries it brought (not after a request timed out before
// its host name was found: curl's lookup thread may still run then), to be loaded again by a
// later request.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(std::string userAgent = "");
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpRequestOptions& options = {},
                                   HttpCallback done = {}) override;
  void Poll() override;
  size_t PendingCount() const override;
  // While held, requests wait unsent (and nothing is set up); released, they go at the next Poll.
  void Hold(bool held);
  // How long the worker waits idle before it ends (tests).
  void SetRetireAfter(double seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether libcurl is loaded now (tests).
bool CurlLibraryLoaded();

// A client for tests: answers come from a script, after a chosen number of Poll() calls.
class FakeHttpClient : public HttpClient {
 public:
  // Every request for `url` is answered with `response` at the `afterPolls`-th Poll() after
  // it was made (0: at the next Poll).
  void SetAnswer(const std::string& url, HttpResponse response, int afterPolls = 0);
  // The next request for `url` only is answered so (taken before the SetAnswer one).
  void QueueAnswer(const std::string& url, HttpResponse response, int afterPolls = 0);
  // Requests without an answer stay pending until one of these finishes them.
  // Finishes the oldest pending request for `url`; false when there is none.
  bool Complete(const std::string& url, HttpResponse response);

  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpRequestOptions& options = {},
                                   HttpCallback done = {}) override;
  void Poll() override;
  size_t PendingCount() const override { return pending_.size(); }

  // Every URL asked for, in order, and the options it came with.
  const std::vector<std::string>& RequestedUrls() const { return urls_; }
  const std::vector<HttpRequestOptions>& RequestedOptions() const { return options_; }

 private:
  struct Scripted {
    std::string url;
    HttpResponse response;
    int afterPolls = 0;
  };
  struct Pending {
    std::shared_ptr<HttpRequest> request;
    HttpCallback done;
    bool answered = false;
    HttpResponse response;
    int pollsLeft = 0;
  };
  std::vector<Scripted> standing_;
  std::vector<Scripted> queued_;
  std::vector<Pending> pending_;
  std::vector<std::string> urls_;
  std::vector<HttpRequestOptions> options_;
  uint64_t nextId_ = 1;
};

// The client the app uses: the one set, or a CurlHttpClient made at first use. SetHttpClient
// with nullptr goes back to that default; the caller keeps ownership.
HttpClient& GetHttpClient();
void SetHttpClient(HttpClient* client);
// Polls the client in use, if any was set or made (the main loop calls this once per frame).
void PollHttpClient();
// Holds the requests of the default client (made or still to be made), as CurlHttpClient::Hold:
// the game holds them until its first frame is shown.
void HoldDefaultHttpClient(bool held);

}  // namespace platform::net
