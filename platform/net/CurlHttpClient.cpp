#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"
#include "platform/sys/Log.h"

namespace platform::net {

namespace {

struct Job {
  uint64_t id = 0;
  std::string url;
  HttpRequestOptions options;
};

struct Finished {
  uint64_t id = 0;
  HttpResponse response;
};

struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* requestHeaders = nullptr;
  std::vector<HttpHeader> headers;
  char errorText[CURL_ERROR_SIZE] = {};
};

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// One header line of an answer. A status line starts a new answer (after a redirect or an
// interim 1xx answer), so only the final answer's headers are kept.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    t->headers.clear();
    return n;
  }
  if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
    // A folded continuation of the previous header.
    if (!t->headers.empty()) {
      std::string more = Trim(line);
      if (!more.empty()) t->headers.back().value += " " + more;
    }
    return n;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return n;  // the blank line that ends the headers
  std::string name = Trim(line.substr(0, colon));
  if (name.empty()) return n;
  t->headers.push_back({std::move(name), Trim(line.substr(colon + 1))});
  return n;
}

// The body is not kept.
size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }

std::once_flag g_curlInit;

}  // namespace

struct CurlHttpClient::Impl {
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    HttpCallback done;
  };

  std::string userAgent;
  CURLM* multi = nullptr;  // made by the worker; set before `ready`
  std::thread worker;
  std::atomic<bool> stop{false};
  std::atomic<bool> ready{false};  // the worker waits in curl: a new job must wake it
  bool wanted = false;             // a request waits for the worker to start (main thread only)
  bool held = false;               // the worker is not started yet even so (main thread only)
  std::mutex mutex;
  bool broken = false;             // no transfer set could be made: requests fail at once
  std::vector<Job> jobs;           // main -> worker
  std::vector<Finished> finished;  // worker -> main
  std::vector<Waiting> waiting;    // main thread only
  uint64_t nextId = 1;

  void Run();
  void Loop();
  void FailJobs(std::vector<Job>& from);
  Transfer* Start(const Job& job, std::string& error);
  void Finish(Transfer* t, CURLcode code, std::vector<Finished>& out);
};

Transfer* CurlHttpClient::Impl::Start(const Job& job, std::string& error) {
  auto* t = new Transfer;
  t->id = job.id;
  t->easy = curl_easy_init();
  if (!t->easy) {
    delete t;
    error = "cannot create a transfer";
    return nullptr;
  }
  CURL* e = t->easy;
  double secs = job.options.timeoutSeconds;
  if (!std::isfinite(secs) || secs <= 0) secs = 3.0;
  const long ms = static_cast<long>(std::clamp(secs * 1000.0, 1.0, 600000.0));
  curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t);
  if (!userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
  for (const HttpHeader& h : job.options.headers) {
    const std::string line = h.name + ": " + h.value;
    if (line.find_first_of("\r\n") != std::string::npos) continue;  // no header injection
    t->requestHeaders = curl_slist_append(t->requestHeaders, line.c_str());
  }
  if (t->requestHeaders) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->requestHeaders);
  if (curl_multi_add_handle(multi, e) != CURLM_OK) {
    curl_slist_free_all(t->requestHeaders);
    curl_easy_cleanup(e);
    delete t;
    error = "cannot start the transfer";
    return nullptr;
  }
  return t;
}

void CurlHttpClient::Impl::Finish(Transfer* t, CURLcode code, std::vector<Finished>& out) {
  Finished f;
  f.id = t->id;
  HttpResponse& r = f.response;
  long status = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  r.headers = std::move(t->headers);
  if (code != CURLE_OK) {
    r.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::NetworkError;
    r.error = t->errorText[0] ? std::string(t->errorText) : std::string(curl_easy_strerror(code));
    r.error += " (curl " + std::to_string(static_cast<int>(code)) + ")";
  } else if (status >= 400) {
    r.outcome = HttpOutcome::HttpError;
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.outcome = HttpOutcome::Success;
  }
  curl_multi_remove_handle(multi, t->easy);
  curl_slist_free_all(t->requestHeaders);
  curl_easy_cleanup(t->easy);
  delete t;
  out.push_back(std::move(f));
}

void CurlHttpClient::Impl::FailJobs(std::vector<Job>& from) {
  for (const Job& job : from)
    finished.push_back({job.id, HttpResponse::Failure(HttpOutcome::NetworkError, "no transfer set")});
  from.clear();
}

// curl and its TLS library are set up here, off the main thread.
void CurlHttpClient::Impl::Run() {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi = curl_multi_init();
  if (!multi) {
    sys::LogError("http: cannot create the transfer set; every request will fail");
    std::lock_guard<std::mutex> lock(mutex);
    broken = true;
    FailJobs(jobs);
    return;
  }
  // Set before the first look at the jobs: one queued after this is woken for.
  ready.store(true);
  Loop();
}

void CurlHttpClient::Impl::Loop() {
  std::vector<Transfer*> live;
  while (!stop.load()) {
    std::vector<Job> newJobs;
    {
      std::lock_guard<std::mutex> lock(mutex);
      newJobs.swap(jobs);
    }
    std::vector<Finished> out;
    for (const Job& job : newJobs) {
      std::string error;
      if (Transfer* t = Start(job, error)) {
        live.push_back(t);
      } else {
        out.push_back({job.id, HttpResponse::Failure(HttpOutcome::NetworkError, error)});
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (!t) continue;
      const CURLcode code = msg->data.result;
      live.erase(std::remove(live.begin(), live.end(), t), live.end());
      Finish(t, code, out);
    }
    if (!out.empty()) {
      std::lock_guard<std::mutex> lock(mutex);
      for (auto& f : out) finished.push_back(std::move(f));
    }
    curl_multi_poll(multi, nullptr, 0, 200, nullptr);
  }
  for (Transfer* t : live) {
    curl_multi_remove_handle(multi, t->easy);
    curl_slist_free_all(t->requestHeaders);
    curl_easy_cleanup(t->easy);
    delete t;
  }
}

// Nothing is set up until a request is made: the worker, curl and its TLS library start at the
// first poll after it (and not while held).
CurlHttpClient::CurlHttpClient(std::string userAgent) : impl_(std::make_unique<Impl>()) {
  impl_->userAgent = std::move(userAgent);
}

CurlHttpClient::~CurlHttpClient() {
  impl_->stop.store(true);
  if (impl_->ready.load()) curl_multi_wakeup(impl_->multi);
  if (impl_->worker.joinable()) impl_->worker.join();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpRequestOptions& options,
                                                 HttpCallback done) {
  auto request = std::make_shared<HttpRequest>(impl_->nextId++, url);
  impl_->waiting.push_back({request, std::move(done)});
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->jobs.push_back({request->Id(), url, options});
    if (impl_->broken) impl_->FailJobs(impl_->jobs);
  }
  if (impl_->ready.load()) {
    curl_multi_wakeup(impl_->multi);
  } else if (!impl_->worker.joinable()) {
    impl_->wanted = true;
  }
  return request;
}

void CurlHttpClient::Poll() {
  if (impl_->wanted && !impl_->held) {
    impl_->wanted = false;
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
  }
  std::vector<Finished> ready;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    ready.swap(impl_->finished);
  }
  std::vector<Impl::Waiting> handed;
  for (Finished& f : ready) {
    auto it = std::find_if(impl_->waiting.begin(), impl_->waiting.end(),
                           [&](const Impl::Waiting& w) { return w.request->Id() == f.id; });
    if (it == impl_->waiting.end()) continue;
    it->request->Complete(std::move(f.response));
    handed.push_back(std::move(*it));
    impl_->waiting.erase(it);
  }
  // Callbacks run after the bookkeeping: they may start new requests.
  for (Impl::Waiting& w : handed)
    if (w.done) w.done(*w.request);
}

void CurlHttpClient::Hold(bool held) { impl_->held = held; }

size_t CurlHttpClient::PendingCount() const { return impl_->waiting.size(); }

}  // namespace platform::net
