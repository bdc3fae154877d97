/*
 * Builds and searches responses, plays scripted answers back to tests, and chooses the client the
 * app talks to. In the scripted client, Get() fixes a request's answer as it is made, if one is
 * scripted, and Poll() counts it down and delivers it. A request without one waits for Complete(),
 * which still leaves delivery to the next Poll(). The chosen client sits in file-level variables
 * used without a lock, so callers must keep to one thread.
 */
#include "platform/net/Http.h"

#include <cctype>

namespace platform::net {

namespace {
// The casts matter: std::tolower is undefined for negative values other than EOF, which bytes
// above 127 become where char is signed.
bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Borrowed, so it must outlive its use here; null selects g_default, which is owned.
HttpClient* g_client = nullptr;
std::unique_ptr<CurlHttpClient> g_default;
// Remembered apart from the client, so a hold asked for before the default exists still applies
// once it is made.
bool g_defaultHeld = false;
}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const HttpHeader& h : headers)
    if (SameNameNoCase(h.name, name)) return h.value;
  return std::nullopt;
}

HttpResponse HttpResponse::Answer(int64_t status, std::vector<HttpHeader> headers) {
  HttpResponse r;
  r.status = status;
  r.headers = std::move(headers);
  if (status >= 400) {
    r.outcome = HttpOutcome::HttpError;
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.outcome = HttpOutcome::Success;
  }
  return r;
}

HttpResponse HttpResponse::Failure(HttpOutcome outcome, std::string error) {
  HttpResponse r;
  // Pending would leave the request looking unfinished after delivery, and Success would make Ok()
  // true beside an error text.
  r.outcome = outcome == HttpOutcome::Pending || outcome == HttpOutcome::Success ? HttpOutcome::NetworkError : outcome;
  r.error = std::move(error);
  return r;
}

// ---- FakeHttpClient ----

void FakeHttpClient::SetAnswer(const std::string& url, HttpResponse response, int afterPolls) {
  for (Scripted& s : standing_) {
    if (s.url == url) {
      s.response = std::move(response);
      s.afterPolls = afterPolls;
      return;
    }
  }
  standing_.push_back({url, std::move(response), afterPolls});
}

void FakeHttpClient::QueueAnswer(const std::string& url, HttpResponse response, int afterPolls) {
  queued_.push_back({url, std::move(response), afterPolls});
}

bool FakeHttpClient::Complete(const std::string& url, HttpResponse response) {
  for (Pending& p : pending_) {
    // Requests whose scripted answer is still counting down are passed over, so that answer is not
    // overwritten.
    if (!p.answered && p.request->Url() == url) {
      p.answered = true;
      p.response = std::move(response);
      p.pollsLeft = 0;
      return true;
    }
  }
  return false;
}

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, const HttpRequestOptions& options,
                                                 HttpCallback done) {
  auto request = std::make_shared<HttpRequest>(nextId_++, url);
  urls_.push_back(url);
  options_.push_back(options);
  Pending p{request, std::move(done), false, {}, 0};
  bool found = false;
  // The oldest queued match is used up; a standing answer is copied and stays for later requests.
  for (auto it = queued_.begin(); it != queued_.end(); ++it) {
    if (it->url == url) {
      p.answered = true;
      p.response = it->response;
      p.pollsLeft = it->afterPolls;
      queued_.erase(it);
      found = true;
      break;
    }
  }
  if (!found) {
    for (const Scripted& s : standing_) {
      if (s.url == url) {
        p.answered = true;
        p.response = s.response;
        p.pollsLeft = s.afterPolls;
        break;
      }
    }
  }
  pending_.push_back(std::move(p));
  return request;
}

void FakeHttpClient::Poll() {
  std::vector<Pending> finished;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Tested before the count is lowered: with pollsLeft 2, two calls bring it to 0 and the third
    // delivers.
    if (it->answered && it->pollsLeft <= 0) {
      finished.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      if (it->answered) --it->pollsLeft;
      ++it;
    }
  }
  // Callbacks run after the list is settled: they may start new requests.
  for (Pending& p : finished) {
    p.request->Complete(std::move(p.response));
    if (p.done) p.done(*p.request);
  }
}

// ---- the client in use ----

HttpClient& GetHttpClient() {
  if (g_client) return *g_client;
  if (!g_default) {
    g_default = std::make_unique<CurlHttpClient>();
    g_default->Hold(g_defaultHeld);
  }
  return *g_default;
}

void HoldDefaultHttpClient(bool held) {
  g_defaultHeld = held;
  if (g_default) g_default->Hold(held);
}

void SetHttpClient(HttpClient* client) { g_client = client; }

// Never creates the default client; while another is set, the default's finished requests wait.
void PollHttpClient() {
  if (g_client) {
    g_client->Poll();
  } else if (g_default) {
    g_default->Poll();
  }
}

}  // namespace platform::net
