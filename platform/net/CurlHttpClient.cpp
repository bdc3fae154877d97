#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"
#include "platform/sys/Library.h"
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

// libcurl is loaded when the first request is about to go out, not at start: with it come its
// TLS, SSH, LDAP, Kerberos and RTMP libraries (about 30 of them, tens of milliseconds of a
// start and megabytes of memory), which a game that never reaches the network does not need,
// and which one done with its requests lets go again.
struct CurlApi {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_global_cleanup) global_cleanup = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
};

// The library is held by every client whose worker runs, and let go (curl cleaned up, the
// library and those it brought unloaded) when the last one retires idle: the game's requests
// come in one burst at start. Once a transfer timed out before its host name was found, curl's
// lookup thread may still run (quick exit does not wait for it), so the library stays for good.
std::mutex g_curlMutex;
void* g_curlLib = nullptr;
CurlApi g_curlApi;
int g_curlUsers = 0;
bool g_curlPinned = false;

// Loads libcurl and sets it up unless it is; null, with a line on stderr, when it cannot be.
const CurlApi* AcquireCurl() {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  if (g_curlLib == nullptr) {
    std::string why;
    void* lib = sys::OpenLibrary("libcurl.so.4", why);
    if (lib == nullptr) {
      sys::LogError("http: cannot load libcurl (" + why + ")");
      return nullptr;
    }
    CurlApi api;
    sys::SymbolBinder bind(lib);
    bind(api.global_init, "curl_global_init");
    bind(api.global_cleanup, "curl_global_cleanup");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_strerror, "curl_easy_strerror");
    bind(api.slist_append, "curl_slist_append");
    bind(api.slist_free_all, "curl_slist_free_all");
    bind(api.multi_init, "curl_multi_init");
    bind(api.multi_cleanup, "curl_multi_cleanup");
    bind(api.multi_add_handle, "curl_multi_add_handle");
    bind(api.multi_remove_handle, "curl_multi_remove_handle");
    bind(api.multi_perform, "curl_multi_perform");
    bind(api.multi_info_read, "curl_multi_info_read");
    bind(api.multi_poll, "curl_multi_poll");
    bind(api.multi_wakeup, "curl_multi_wakeup");
    if (!bind.Complete()) {
      sys::LogError("http: the libcurl found lacks functions the game uses");
      dlclose(lib);
      return nullptr;
    }
    api.global_init(CURL_GLOBAL_DEFAULT);
    g_curlLib = lib;
    g_curlApi = api;
  }
  ++g_curlUsers;
  return &g_curlApi;
}

// One holder less; the last one that retired idle unloads the library (`unload`).
void ReleaseCurl(bool unload) {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  if (--g_curlUsers > 0 || !unload || g_curlPinned || g_curlLib == nullptr) return;
  g_curlApi.global_cleanup();
  dlclose(g_curlLib);
  g_curlLib = nullptr;
}

void PinCurl() {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  g_curlPinned = true;
}

}  // namespace

struct CurlHttpClient::Impl {
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    HttpCallback done;
  };

  std::string userAgent;
  const CurlApi* api = nullptr;  // set by the worker before `ready`; held until it is joined
  CURLM* multi = nullptr;        // made by the worker; set before `ready`
  std::thread worker;
  std::atomic<bool> stop{false};
  // The worker waits in curl: a new job must wake it. Changed under `mutex` only.
  std::atomic<bool> ready{false};
  std::atomic<bool> retired{false};  // the worker ended idle: joined and curl let go at a Poll
  std::chrono::duration<double> retireAfter{5.0};
  bool wanted = false;  // a request waits for the worker to start (main thread only)
  bool held = false;    // the worker is not started yet even so (main thread only)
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
  t->easy = api->easy_init();
  if (!t->easy) {
    delete t;
    error = "cannot create a transfer";
    return nullptr;
  }
  CURL* e = t->easy;
  double secs = job.options.timeoutSeconds;
  if (!std::isfinite(secs) || secs <= 0) secs = 3.0;
  const long ms = static_cast<long>(std::clamp(secs * 1000.0, 1.0, 600000.0));
  api->easy_setopt(e, CURLOPT_URL, job.url.c_str());
  api->easy_setopt(e, CURLOPT_HTTPGET, 1L);
  api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  api->easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
  api->easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  api->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  api->easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  api->easy_setopt(e, CURLOPT_HEADERDATA, t);
  api->easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  api->easy_setopt(e, CURLOPT_PRIVATE, t);
  if (!userAgent.empty()) api->easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
  for (const HttpHeader& h : job.options.headers) {
    const std::string line = h.name + ": " + h.value;
    if (line.find_first_of("\r\n") != std::string::npos) continue;  // no header injection
    t->requestHeaders = api->slist_append(t->requestHeaders, line.c_str());
  }
  if (t->requestHeaders) api->easy_setopt(e, CURLOPT_HTTPHEADER, t->requestHeaders);
  if (api->multi_add_handle(multi, e) != CURLM_OK) {
    api->slist_free_all(t->requestHeaders);
    api->easy_cleanup(e);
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
  api->easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  r.headers = std::move(t->headers);
  if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t lookup = 0;
    if (api->easy_getinfo(t->easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup) != CURLE_OK || lookup == 0) PinCurl();
  }
  if (code != CURLE_OK) {
    r.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::NetworkError;
    r.error = t->errorText[0] ? std::string(t->errorText) : std::string(api->easy_strerror(code));
    r.error += " (curl " + std::to_string(static_cast<int>(code)) + ")";
  } else if (status >= 400) {
    r.outcome = HttpOutcome::HttpError;
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.outcome = HttpOutcome::Success;
  }
  api->multi_remove_handle(multi, t->easy);
  api->slist_free_all(t->requestHeaders);
  api->easy_cleanup(t->easy);
  delete t;
  out.push_back(std::move(f));
}

void CurlHttpClient::Impl::FailJobs(std::vector<Job>& from) {
  for (const Job& job : from)
    finished.push_back({job.id, HttpResponse::Failure(HttpOutcome::NetworkError, "no transfer set")});
  from.clear();
}

// curl and its TLS library are loaded and set up here, off the main thread.
void CurlHttpClient::Impl::Run() {
  api = AcquireCurl();
  multi = api != nullptr ? api->multi_init() : nullptr;
  if (!multi) {
    sys::LogError("http: cannot create the transfer set; every request will fail");
    std::lock_guard<std::mutex> lock(mutex);
    broken = true;
    FailJobs(jobs);
    return;
  }
  {
    // Set before the first look at the jobs: one queued after this is woken for.
    std::lock_guard<std::mutex> lock(mutex);
    ready.store(true);
  }
  Loop();
  if (retired.load()) {
    api->multi_cleanup(multi);
    multi = nullptr;
  }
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
    api->multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = api->multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      api->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (!t) continue;
      const CURLcode code = msg->data.result;
      live.erase(std::remove(live.begin(), live.end(), t), live.end());
      Finish(t, code, out);
    }
    if (!out.empty()) {
      std::lock_guard<std::mutex> lock(mutex);
      for (auto& f : out) finished.push_back(std::move(f));
    }
    // With nothing under way the worker sleeps until a request (or the end) wakes it; idle for
    // `retireAfter`, it ends, and curl goes with it.
    if (!live.empty()) {
      api->multi_poll(multi, nullptr, 0, 200, nullptr);
      continue;
    }
    const auto idleSince = std::chrono::steady_clock::now();
    const int waitMs = static_cast<int>(std::ceil(retireAfter.count() * 1000.0)) + 1;
    api->multi_poll(multi, nullptr, 0, std::max(1, waitMs), nullptr);
    if (stop.load() || std::chrono::steady_clock::now() - idleSince < retireAfter) continue;
    std::lock_guard<std::mutex> lock(mutex);
    if (jobs.empty()) {
      ready.store(false);
      retired.store(true);
      return;
    }
  }
  for (Transfer* t : live) {
    api->multi_remove_handle(multi, t->easy);
    api->slist_free_all(t->requestHeaders);
    api->easy_cleanup(t->easy);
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
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->ready.load()) impl_->api->multi_wakeup(impl_->multi);
  }
  if (impl_->worker.joinable()) impl_->worker.join();
  if (impl_->multi) impl_->api->multi_cleanup(impl_->multi);
  // Transfers cut off here may leave curl's lookup threads running: the library stays.
  if (impl_->api != nullptr) ReleaseCurl(false);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpRequestOptions& options,
                                                 HttpCallback done) {
  auto request = std::make_shared<HttpRequest>(impl_->nextId++, url);
  impl_->waiting.push_back({request, std::move(done)});
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->jobs.push_back({request->Id(), url, options});
  if (impl_->broken) impl_->FailJobs(impl_->jobs);
  // A worker that is ready takes the job (it cannot retire while one waits); otherwise one is
  // started at the next Poll.
  if (impl_->ready.load()) {
    impl_->api->multi_wakeup(impl_->multi);
  } else {
    impl_->wanted = true;
  }
  return request;
}

void CurlHttpClient::Poll() {
  if (impl_->retired.load()) {
    impl_->worker.join();
    impl_->retired.store(false);
    impl_->api = nullptr;
    ReleaseCurl(true);
  }
  if (impl_->wanted && !impl_->held && !impl_->worker.joinable()) {
    impl_->wanted = false;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Jobs a worker already took leave nothing for a new one.
    if (!impl_->jobs.empty() && !impl_->broken) impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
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

void CurlHttpClient::SetRetireAfter(double seconds) { impl_->retireAfter = std::chrono::duration<double>(seconds); }

bool CurlLibraryLoaded() {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  return g_curlLib != nullptr;
}

size_t CurlHttpClient::PendingCount() const { return impl_->waiting.size(); }

}  // namespace platform::net
