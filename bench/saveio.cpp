// Save-file input: read a slot-sized document from disk, take the MD5 of all but its tail,
// parse it as XML and walk its elements; beside the digest alone and the parse alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/crypto/Md5.h"
#include "platform/storage/Storage.h"
#include "platform/xml/Xml.h"

namespace {

constexpr size_t kTargetBytes = 200 * 1024;
// Byte length of everything after the digested part: 13 for `<tail  time="` with its two spaces,
// 32 hex digits, then 13 for `"/>`, a newline and `</zorvik>`. Changing the tail's text or the
// root's name changes this number.
constexpr size_t kTailLength = 58;

// A document shaped like a save slot: header, sections of item elements with Chinese text
// in attributes, and the digest tail.
std::string MakeSaveLikeDocument() {
  std::string body =
      "<zorvik 官方QQ群=\"123456789\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"Android v0.4\" "
      "day=\"1\" gameinitseed=\"1234567\" gamename=\"mavelo\" >\n"
      "<timecdmanager lastExitTime=\"12/18/2026 04:05:06\" >\n<cdlist>\n<p id=\"0\" v=\"12.5\"/>\n</cdlist>\n"
      "</timecdmanager>\n<companymanager money=\"123456789012\" shengwang=\"4567\" zhuanshi=\"89\">\n"
      "<producemanager>\n";
  int i = 0;
  // Stops at 204658 bytes or a little over; the 36 bytes of closing tags and the 58-byte tail then
  // bring the document to about 204800.
  while (body.size() < kTailLength + kTargetBytes - 200) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "<productinfo id=\"%d\" lvl=\"%d\" name=\"麻辣牛肉火锅%d\" state=\"1\" buildtime=\"%d.25\" "
                  "timer=\"%d\" note=\"香辣\"/>\n",
                  i, i % 50, i, i * 7, i % 11);
    body += line;
    ++i;
  }
  body += "</producemanager>\n</companymanager>\n";
  // The digest covers exactly the bytes before the tail, which is what BM_ReadDigestParse hashes
  // again after cutting kTailLength.
  return body + "<tail  time=\"" + platform::crypto::Md5Hex(body) + "\"/>\n</zorvik>";
}

struct Fixture {
  Fixture() {
    text = MakeSaveLikeDocument();
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char tmpl[] = "/tmp/kv_bench_saveio_XXXXXX";
    if (mkdtemp(tmpl)) {
      folder = tmpl;
      path = folder + "/mavelo_0.xml";
      platform::storage::WriteText(path, text);
    }
  }
  ~Fixture() {
    // The file goes first, because rmdir removes only an empty folder.
    platform::storage::Delete(path);
    rmdir(folder.c_str());
  }
  std::string text, folder, path;
};

Fixture& Data() {
  // Built on the first call and shared by the three benchmarks, which call Data() before their
  // loops, so building it is not timed.
  static Fixture f;
  return f;
}

// Touches every element and attribute as a reader does.
size_t Walk(const platform::xml::Element& e) {
  // Counts the attributes of `e` and everything below it, but not `e` itself: a `<cdlist>` holding
  // one `<p>` with two attributes gives 0 + 1 + 2 = 3.
  size_t n = e.Attributes().size();
  for (const auto& c : e.Children()) n += 1 + Walk(c);
  return n;
}

void BM_ReadDigestParse(benchmark::State& state) {
  const std::string& path = Data().path;
  for (auto _ : state) {
    auto text = platform::storage::ReadText(path);
    // The size check also protects the subtraction below, which would wrap around for a text
    // shorter than the tail.
    if (!text || text->size() < kTailLength) {
      state.SkipWithError("the document could not be read");
      break;
    }
    std::string digest = platform::crypto::Md5Hex(std::string_view(*text).substr(0, text->size() - kTailLength));
    auto doc = platform::xml::Document::Parse(*text);
    // The tail is the root's last child, so its `time` is compared with the fresh digest.
    const bool valid = doc.ok() && doc.Root().LastChild().Attribute("time") == digest;
    benchmark::DoNotOptimize(valid);
    benchmark::DoNotOptimize(Walk(doc.Root()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().text.size()));
}
BENCHMARK(BM_ReadDigestParse)->Unit(benchmark::kMicrosecond);

void BM_DigestOnly(benchmark::State& state) {
  const std::string& text = Data().text;
  // Hashes the whole text, tail included, so 58 bytes more than the combined benchmark.
  for (auto _ : state) benchmark::DoNotOptimize(platform::crypto::Md5Hex(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DigestOnly)->Unit(benchmark::kMicrosecond);

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = Data().text;
  for (auto _ : state) {
    auto doc = platform::xml::Document::Parse(text);
    benchmark::DoNotOptimize(Walk(doc.Root()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
