#pragma once
// Fresh folders under the system's temporary folder for tests that write files: each call makes
// a new, empty folder of a unique name, so parallel runs never share one.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace kvtest {

// A new folder "<tmp>/<prefix>-XXXXXX"; empty when it could not be made.
inline std::string MakeTempFolder(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  return ::mkdtemp(tmpl.data()) ? tmpl : std::string();
}

// A MakeTempFolder folder removed, with everything in it, at the end of its scope.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) : path_(MakeTempFolder(prefix)) {}
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kvtest
