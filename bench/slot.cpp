// Save and load of a full slot (every table, dish, room item, other business, diamond item,
// cool-downs, people and houses), beside the floor of any load: the digest and the XML parse
// of the same bytes. The paired benchmarks print the ratios: a load against reading, digesting
// and parsing the same file; one look at every attribute of the parsed file against the same
// floor; a save against digesting the same text and writing it durably.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Paired.h"
#include "benchsupport/GameDataFill.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/NetWorkTime.h"
#include "core/StoredFile.h"
#include "core/TurnBased.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "platform/xml/Xml.h"

namespace {

struct FullSlot {
  FullSlot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korsavin-bench-XXXXXX").string();
    if (char* made = ::mkdtemp(tmpl.data())) folder = made;
    platform::storage::SetDataFolder(folder);
    // The load's diagnostic lines would dominate the figures: no sink, so none is even built.
    platform::sys::SetLogSink({});
    net.UseLocalTime();
    GameManager::SetComponents(&net, &turn, &data);
    data.Init();
    FillEverySection(data, 40, 10);
    data.SaveFile(0);
    text = *platform::storage::ReadText(data.GetFilePath(0));
  }
  ~FullSlot() {
    GameManager::SetComponents(nullptr, nullptr, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
  NetWorkTime net;
  TurnBased turn;
  GameDataManager data;
  std::string text;
};

FullSlot& Slot() {
  static FullSlot slot;
  return slot;
}

void BM_SlotSave(benchmark::State& state) {
  FullSlot& s = Slot();
  for (auto _ : state) benchmark::DoNotOptimize(s.data.SaveFile(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMillisecond);

void BM_SlotText(benchmark::State& state) {
  FullSlot& s = Slot();
  for (auto _ : state) benchmark::DoNotOptimize(s.data.SaveFileText());
}
BENCHMARK(BM_SlotText)->Unit(benchmark::kMillisecond);

void BM_SlotLoad(benchmark::State& state) {
  FullSlot& s = Slot();
  for (auto _ : state) benchmark::DoNotOptimize(s.data.OpenFile(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_SlotLoad)->Unit(benchmark::kMillisecond);

// The floor: read the file, digest everything before the tail, parse the whole text.
void BM_ReadMd5AndParseSameBytes(benchmark::State& state) {
  FullSlot& s = Slot();
  const std::string path = s.data.GetFilePath(0);
  for (auto _ : state) {
    std::string text = *platform::storage::ReadText(path);
    benchmark::DoNotOptimize(platform::crypto::Md5Hex(std::string_view(text).substr(0, text.size() - 58)));
    auto doc = platform::xml::Document::Parse(text);
    benchmark::DoNotOptimize(doc.ok());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_ReadMd5AndParseSameBytes)->Unit(benchmark::kMillisecond);

// Read the file, digest everything before the tail and parse the text in its own buffer.
platform::xml::Document ReadDigestParse(const std::string& path) {
  std::string text = *platform::storage::ReadText(path);
  benchmark::DoNotOptimize(
      platform::crypto::Md5Hex(std::string_view(text).substr(0, text.size() - StoredFile::kTailLength)));
  auto doc = platform::xml::Document::ParseInPlace(std::move(text));
  benchmark::DoNotOptimize(doc.ok());
  return doc;
}

void BM_SlotLoadVsReadDigestParse(benchmark::State& state) {
  FullSlot& s = Slot();
  const std::string path = s.data.GetFilePath(0);
  bench::RunPaired(
      state, [&] { benchmark::DoNotOptimize(s.data.OpenFile(0)); }, [&] { ReadDigestParse(path); });
}
BENCHMARK(BM_SlotLoadVsReadDigestParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One look at the first byte of every attribute's name and value and at every element below
// `e`, through the XML layer; answers the number of attributes.
size_t TouchEverything(const platform::xml::Element& e, size_t& sum) {
  size_t attributes = 0;
  for (const platform::xml::AttributeText a : e.AttributeViews()) {
    sum += static_cast<unsigned char>(a.name.c_str()[0]) + static_cast<unsigned char>(a.value.c_str()[0]);
    ++attributes;
  }
  for (const platform::xml::Element child : e.ChildElements()) attributes += TouchEverything(child, sum);
  return attributes;
}

// What every reader of the parsed slot pays before it builds anything: the floor above and one
// look at each attribute and element. Its ratio is the part of the load's ratio that no reader
// over the XML layer can save; the rest is the game's own objects.
void BM_WalkVsReadDigestParse(benchmark::State& state) {
  FullSlot& s = Slot();
  const std::string path = s.data.GetFilePath(0);
  size_t attributes = 0, sum = 0;
  bench::RunPaired(
      state,
      [&] {
        platform::xml::Document doc = ReadDigestParse(path);
        attributes = TouchEverything(doc.Root(), sum);
        benchmark::DoNotOptimize(sum);
      },
      [&] { ReadDigestParse(path); });
  state.counters["attributes"] = static_cast<double>(attributes);
}
BENCHMARK(BM_WalkVsReadDigestParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor of a save: the digest of the same text and a durable replace of a file by it.
void BM_SlotSaveVsDigestDurableWrite(benchmark::State& state) {
  FullSlot& s = Slot();
  const std::string other = s.folder + "/floor.xml";
  bench::RunPaired(
      state, [&] { benchmark::DoNotOptimize(s.data.SaveFile(0)); },
      [&] {
        benchmark::DoNotOptimize(platform::crypto::Md5Hex(s.text));
        benchmark::DoNotOptimize(platform::storage::AtomicReplace(other, s.text));
      });
}
BENCHMARK(BM_SlotSaveVsDigestDurableWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
