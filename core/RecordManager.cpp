/*
 * Holds a slot's report lines in memory and turns them into an XML report file and back. Save
 * writes SaveText through StoredFile's twin scheme; Open fetches a whole twin if the file is
 * missing, checks the text and appends its lines. Open does not clear the list, so Reset has to
 * come first when another slot's lines are still held.
 */
#include "core/RecordManager.h"

#include "core/GameDataManager.h"
#include "core/StoredFile.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "names/NameCleaning.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"

void RecordManager::AddRecord(const std::string& str, int32_t style) {
  // The size is tested before the new line is added: at 501 lines the oldest 50 go, leaving 451,
  // and the push makes 452.
  if (recordStrList.size() > 500) recordStrList.erase(recordStrList.begin(), recordStrList.begin() + 50);
  recordStrList.push_back(ShowTextInfo{str, style});
}

void RecordManager::AddTimeReport(int32_t age) {
  AddRecord(FormatText("♢  {0}", FormatText(LgManager::GetLgById(50), age)), 1);
}

std::string RecordManager::SaveText() const {
  std::string rows;
  // Each line's text goes into a quoted attribute, so its markup characters are replaced first;
  // otherwise a quote in it could end the attribute early.
  for (const auto& r : recordStrList)
    rows += "\n<r t=\"" + std::to_string(r.style) + "\" s=\"" + names::ReplaceMarkupChars(r.showtext) + "\"/>";
  std::string s = "<zorvik 官方QQ群=\"" + CommonData::GetQQString() + "\" 郑重声明=\"为了避免文件失效，请勿随意修改\">";
  s += "\n";
  s += "<recordlist>" + rows + "\n</recordlist>";
  s += "\n";
  s += "<tail/>";
  // No line break may follow the end tag, because CheckReport accepts only text that ends in
  // exactly these characters.
  s += "\n</zorvik>";
  return s;
}

bool RecordManager::Save(int32_t index) {
  return StoredFile::WriteWithTwin(GameDataManager::GetResportPath(index),
                                   GameDataManager::GetResportPath_beifen(index), SaveText());
}

namespace {
struct ReportCheck {
  platform::xml::Document doc;
  // Bytes after the root element's end.
  bool trailing = false;
  bool whole = false;
};

ReportCheck CheckReport(std::string&& text) {
  ReportCheck r;
  // The game writes nothing after the root element's end.
  static constexpr std::string_view kEnd = "</zorvik>";
  // This looks at the last bytes only, and must run before the parse takes the text over. A single
  // newline after the end tag is enough to refuse the file.
  r.trailing = !std::string_view(text).ends_with(kEnd);
  if (r.trailing) return r;
  r.doc = platform::xml::Document::ParseInPlace(std::move(text));
  r.whole = r.doc.ok() && r.doc.Root().Name() == "zorvik";
  return r;
}
}  // namespace

bool RecordManager::IsWholeReport(std::string&& text) { return CheckReport(std::move(text)).whole; }

void RecordManager::Open(int32_t index) {
  std::string path = GameDataManager::GetResportPath(index);
  // Read first: the write twin is looked at only when the file is not there.
  std::optional<std::string> text = platform::storage::ReadStoredText(path);
  if (!text && StoredFile::RecoverFromTwin(path, GameDataManager::GetResportPath_beifen(index), IsWholeReport))
    text = platform::storage::ReadStoredText(path);
  // Nothing at the path means a slot without a report, which is no error. Something there that
  // cannot be read goes on with an empty check, fails the whole test and is moved aside.
  if (!text && !platform::storage::Occupied(path)) return;
  ReportCheck check = text ? CheckReport(std::move(*text)) : ReportCheck{};
  const bool trailing = check.trailing;
  const platform::xml::Document& doc = check.doc;
  if (!check.whole) {
    // Kept for the player instead of being replaced by the next save.
    std::optional<std::string> aside = StoredFile::MoveAside(path);
    platform::sys::LogError("report file " + path + " is not readable" +
                            (trailing ? std::string(" (bytes after its end)") : std::string()) +
                            "; its lines are skipped; " +
                            (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
    return;
  }
  platform::xml::Element list = doc.Root().Child("recordlist");
  if (list.IsNull()) {
    platform::sys::LogError("report file " + path + " has no recordlist");
    return;
  }
  for (const platform::xml::Element r : list.ChildElements()) {
    // A style that is not a plain number costs only its own line; the rest of the file still
    // loads.
    std::optional<int32_t> style = ParseInt32(r.AttributeOr("t", ""), IntBlanks::kRefused);
    if (!style) {
      platform::sys::LogError("report file: line with a bad style skipped");
      continue;
    }
    // Lines are added directly, without AddRecord's trimming, so a file of 501 lines loads in full
    // and the next AddRecord shortens it.
    recordStrList.push_back(ShowTextInfo{r.AttributeOr("s", ""), *style});
  }
}
