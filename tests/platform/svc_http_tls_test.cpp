// The HTTP client checks TLS certificates: a server with a self-signed certificate on
// 127.0.0.1 is refused. The server is a small python3 TLS server started by the test, with a
// key and certificate made here.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/net/Http.h"
#include "tests/platform/svc_fixtures.h"

// Runs a real TLS server in a child process and checks how the client treats its certificate. A
// fresh key and certificate go to files, the child loads them, and the port it picked comes back
// over a pipe. The test then polls the client until the request settles. The files must be written
// before the server object is made.
extern char** environ;

namespace {

bool WriteSelfSignedPair(const std::string& keyPath, const std::string& certPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so the dates give the client no reason to
    // refuse it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate, which is what
    // makes it self-signed.
    X509_set_issuer_name(cert, name);
    ok = X509_sign(cert, key, EVP_sha256()) > 0;
  }
  if (ok) {
    FILE* k = std::fopen(keyPath.c_str(), "w");
    FILE* c = std::fopen(certPath.c_str(), "w");
    ok = k && c && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
         PEM_write_X509(c, cert) == 1;
    if (k) std::fclose(k);
    if (c) std::fclose(c);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

// Binding to port 0 lets the system choose a free port, which is printed as the first line. The
// flush matters because python buffers output that goes to a pipe. A failed handshake only closes
// that connection, and the loop goes on accepting.
constexpr const char* kServer = R"(
import socket, ssl, sys
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(sys.argv[1], sys.argv[2])
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(8)
print(s.getsockname()[1], flush=True)
while True:
    c, _ = s.accept()
    try:
        t = ctx.wrap_socket(c, server_side=True)
        t.recv(4096)
        t.sendall(b"HTTP/1.1 200 OK\r\nDate: Tue, 17 Dec 2024 10:00:00 GMT\r\nContent-Length: 0\r\n\r\n")
        t.close()
    except Exception:
        c.close()
)";

class TlsServer {
 public:
  TlsServer(const std::string& cert, const std::string& key) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::string py = "python3", flag = "-c", script = kServer, c = cert, k = key;
    char* argv[] = {py.data(), flag.data(), script.data(), c.data(), k.data(), nullptr};
    if (posix_spawnp(&pid_, "python3", &fa, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    // The parent drops its write end before reading; otherwise the read would wait forever if the
    // child exited without printing a port.
    close(out[1]);
    char buf[32] = {};
    ssize_t n = pid_ ? read(out[0], buf, sizeof buf - 1) : 0;
    pipe_ = out[0];  // kept open while the server runs
    if (n > 0) port_ = std::atoi(buf);
  }
  ~TlsServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) close(pipe_);
  }
  int Port() const { return port_; }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  int pipe_ = -1;
};

}  // namespace

TEST(HttpTls, ASelfSignedCertificateIsRefused) {
  svc_test::TempDir tmp("kv_tls");
  ASSERT_TRUE(tmp.ok());
  const std::string dir = tmp.Path();
  ASSERT_TRUE(WriteSelfSignedPair(dir + "/key.pem", dir + "/cert.pem"));
  TlsServer server(dir + "/cert.pem", dir + "/key.pem");
  if (server.Port() == 0) {
    GTEST_SKIP() << "python3 with ssl is not available";
  }
  platform::net::CurlHttpClient client;
  auto r = client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/");
  // Waits about ten seconds at most (2000 rounds of 5 ms), plus the time spent in Poll.
  for (int i = 0; i < 2000 && client.PendingCount() > 0; ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(r->Done());
  EXPECT_EQ(r->Response().outcome, platform::net::HttpOutcome::NetworkError) << r->Response().error;
  // Curl's error 60 is a failed check of the peer's certificate, which tells this refusal apart
  // from a plain connection failure.
  EXPECT_NE(r->Response().error.find("curl 60"), std::string::npos) << r->Response().error;
  EXPECT_FALSE(r->Response().Header("Date").has_value());
}
