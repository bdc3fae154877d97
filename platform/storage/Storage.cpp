#include "platform/storage/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <tuple>
#include <utility>

#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

namespace platform::storage {

namespace {
std::string g_folder;
int g_failStep = 0;
int g_failCount = 0;
FileStepHook g_stepHook;

void Step(const char* step, const std::string& path) {
  if (g_stepHook) g_stepHook(step, path);
}

std::string ErrnoText() { return std::strerror(errno); }

bool InjectedFailure(int step) {
  if (g_failCount > 0 && g_failStep == step) {
    --g_failCount;
    errno = EIO;
    return true;
  }
  return false;
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

namespace {
// `<xdg>/<shortName>` (`xdg` the value of an XDG variable), or `$HOME/<fallback>/<shortName>` when
// the variable is unset or relative (XDG says a relative value is invalid and must be ignored).
std::string XdgFolder(const char* xdg, const char* fallback, std::string_view shortName) {
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/" + fallback;
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/" + std::string(shortName);
}
}  // namespace

std::string DefaultDataFolder(std::string_view shortName) {
  return XdgFolder(std::getenv("XDG_DATA_HOME"), ".local/share", shortName);
}

std::string DefaultCacheFolder(std::string_view shortName) {
  return XdgFolder(std::getenv("XDG_CACHE_HOME"), ".cache", shortName);
}

const std::string& DataFolder() { return g_folder; }

bool CreateFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = folder.find('/', pos + 1);
    partial = folder.substr(0, pos);
    if (partial.empty()) continue;
    struct stat st {};
    if (::stat(partial.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        sys::LogError("storage: not a folder: " + partial);
        return false;
      }
      continue;
    }
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      sys::LogError("storage: cannot create folder " + partial + ": " + ErrnoText());
      return false;
    }
  }
  return true;
}

bool SetDataFolder(const std::string& folder) {
  g_folder = folder;
  while (g_folder.size() > 1 && g_folder.back() == '/') g_folder.pop_back();
  return CreateFolder(g_folder);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Occupied(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> InTheWay(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return "is a folder";
  if (S_ISLNK(st.st_mode)) return "is a link";
  if (!S_ISREG(st.st_mode)) return "is not a plain file";
  if (static_cast<uint64_t>(st.st_size) > kMostStoredBytes)
    return "holds " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(kMostStoredBytes) +
           " of any file the game writes";
  return std::nullopt;
}

namespace {
// `stored`: the file is one the game wrote itself; it is read only when it is a plain file. A
// link is not followed, and a pipe or device is not waited on (opened without blocking, then
// refused).
std::optional<std::string> Read(const std::string& path, bool stored) {
  const int flags = O_RDONLY | O_CLOEXEC | (stored ? O_NOFOLLOW | O_NONBLOCK : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (stored && errno == ELOOP) {
      sys::LogError("storage: " + path + " is a link; it is not followed");
    } else if (errno != ENOENT) {
      sys::LogError("storage: cannot open " + path + ": " + ErrnoText());
    }
    return std::nullopt;
  }
  struct stat st {};
  const bool statOk = ::fstat(fd, &st) == 0;
  if (stored && (!statOk || !S_ISREG(st.st_mode))) {
    sys::LogError("storage: " + path + " is not a plain file; it is not read");
    ::close(fd);
    return std::nullopt;
  }
  // A stored file larger than any the game writes is not read at all: it would only cost the
  // memory (or end the game when there is not that much).
  if (stored && statOk && static_cast<uint64_t>(st.st_size) > kMostStoredBytes) {
    sys::LogError("storage: " + path + " holds " + std::to_string(st.st_size) + " bytes, more than the " +
                  std::to_string(kMostStoredBytes) + " of any file the game writes; it is not read");
    ::close(fd);
    return std::nullopt;
  }
  // Read straight into the answer, sized from the file (it grows if the file grows meanwhile,
  // up to the bound for a stored file).
  std::string out;
  size_t want = statOk && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 65536;
  size_t have = 0;
  try {
    for (;;) {
      // Grown only once the buffer is full: the spare byte of the first size lets the read that
      // finds the end of the file run without clearing another block.
      if (out.size() == have) out.resize(have + want);
      const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
      if (n < 0) {
        if (errno == EINTR) continue;
        sys::LogError("storage: cannot read " + path + ": " + ErrnoText());
        ::close(fd);
        return std::nullopt;
      }
      if (n == 0) break;
      have += static_cast<size_t>(n);
      if (stored && have > kMostStoredBytes) {
        sys::LogError("storage: " + path + " grew past the " + std::to_string(kMostStoredBytes) +
                      " bytes of any file the game writes while it was read; it is not read");
        ::close(fd);
        return std::nullopt;
      }
      want = 65536;
    }
  } catch (const std::exception&) {  // std::bad_alloc, or a length past the string's largest
    sys::LogError("storage: not enough memory to read " + path + " (" + std::to_string(have) + " bytes read)");
    ::close(fd);
    return std::nullopt;
  }
  ::close(fd);
  out.resize(have);
  return out;
}
}  // namespace

std::optional<std::string> ReadText(const std::string& path) { return Read(path, false); }

std::optional<std::string> ReadStoredText(const std::string& path) { return Read(path, true); }

namespace {
// Makes a new folder entry durable. The data is already in place, so a failure is only logged.
void SyncFolderOf(const std::string& path) {
  Step("sync folder", path);
  const int dfd = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  if (::fsync(dfd) != 0) sys::LogError("storage: fsync of the folder failed for " + path + ": " + ErrnoText());
  ::close(dfd);
}

// Writes `text` to `tmp`, flushes it and renames it over `path`, then flushes the folder. `tmp`
// is created fresh: whatever was at its name (a leftover, or a link planted there) is removed
// first and the new file made with O_EXCL|O_NOFOLLOW, so nothing is written through a link. A
// failure is logged as "<what> failed"; `tmp` is removed then, except that a write twin
// (`isTwin`) is left where it is when it could not be renamed.
bool WriteAndRename(const std::string& path, const std::string& tmp, bool isTwin, std::string_view text) {
  auto fail = [&](const std::string& what, int fd, bool removeTmp) {
    const std::string why = ErrnoText();
    if (fd >= 0) ::close(fd);
    if (removeTmp) ::unlink(tmp.c_str());
    sys::LogError("storage: " + what + " failed for " + path + ": " + why);
    return false;
  };
  const char* kind = isTwin ? "the write twin" : "the temporary file";
  Step("remove", tmp);
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return fail(std::string("removing the old ") + kind, -1, false);
  Step("create", tmp);
  const int fd =
      InjectedFailure(1) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail(std::string("creating ") + kind, -1, false);
  Step("write", tmp);
  if (InjectedFailure(2) || !WriteAll(fd, text)) return fail("writing", fd, true);
  Step("fsync", tmp);
  if (InjectedFailure(3) || ::fsync(fd) != 0) return fail("fsync", fd, true);
  Step("close", tmp);
  if (::close(fd) != 0) return fail("closing", -1, true);
  Step("rename", path);
  if (InjectedFailure(4) || ::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", -1, !isTwin);
  SyncFolderOf(path);
  return true;
}
}  // namespace

namespace {
// A copy held by HoldUntilNextWrite: the entry (device and inode) at `leftover`, kept aside
// under the name of `path` before `path` is next written.
struct Held {
  std::string leftover;
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
};
std::vector<Held> g_held;

bool StillThere(const Held& h) {
  struct stat st {};
  return ::lstat(h.leftover.c_str(), &st) == 0 && st.st_dev == h.device && st.st_ino == h.inode;
}

// Before a write of `path`: what is held for it goes aside. False when something held could not
// be moved; nothing is written then.
bool KeepHeldAside(const std::string& path) {
  for (auto it = g_held.begin(); it != g_held.end();) {
    if (it->path != path) {
      ++it;
      continue;
    }
    if (!StillThere(*it)) {
      it = g_held.erase(it);
      continue;
    }
    const std::optional<std::string> aside = KeepAside(it->leftover, 10, path);
    if (!aside) {
      sys::LogError("storage: cannot write " + path + ": " + it->leftover +
                    ", a copy of it that start-up could not settle, could not be moved aside; nothing is written "
                    "until it can be");
      return false;
    }
    sys::Log("storage: " + it->leftover + ", a copy of " + path + " that start-up could not settle, is kept as " +
             *aside + " before " + path + " is written");
    it = g_held.erase(it);
  }
  return true;
}
}  // namespace

void HoldUntilNextWrite(const std::string& leftover, const std::string& path) {
  struct stat st {};
  if (::lstat(leftover.c_str(), &st) != 0) return;
  std::erase_if(g_held, [&](const Held& h) { return h.leftover == leftover; });
  g_held.push_back(Held{leftover, path, st.st_dev, st.st_ino});
}

bool IsHeld(const std::string& leftover) {
  return std::any_of(g_held.begin(), g_held.end(),
                     [&](const Held& h) { return h.leftover == leftover && StillThere(h); });
}

bool AtomicReplace(const std::string& path, std::string_view text) {
  if (!g_held.empty() && !KeepHeldAside(path)) return false;
  return WriteAndRename(path, path + ".tmp-" + std::to_string(::getpid()), false, text);
}

bool WriteText(const std::string& path, std::string_view text) { return AtomicReplace(path, text); }

bool ReplaceThroughTwin(const std::string& path, const std::string& twinPath, std::string_view text) {
  if (!g_held.empty() && (!KeepHeldAside(path) || !KeepHeldAside(twinPath))) return false;
  if (!Exists(path) && Exists(twinPath)) {
    // The twin may hold the only copy: write beside it and move the new text into place.
    return AtomicReplace(twinPath, text) && Move(twinPath, path);
  }
  return WriteAndRename(path, twinPath, true, text);
}

bool Delete(const std::string& path) {
  Step("delete", path);
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  sys::LogError("storage: cannot delete " + path + ": " + ErrnoText());
  return false;
}

bool Move(const std::string& from, const std::string& to) {
  if (!Occupied(from)) {
    sys::LogError("storage: nothing to move at " + from);
    return false;
  }
  Step("move", from);
  if (InjectedFailure(5) || ::rename(from.c_str(), to.c_str()) != 0) {
    sys::LogError("storage: cannot move " + from + " to " + to + ": " + ErrnoText());
    return false;
  }
  SyncFolderOf(to);
  return true;
}

std::optional<sys::DateTime> LastWriteTimeUtc(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return sys::DateTime::FromTicks(sys::DateTime::kUnixEpochTicks +
                                  int64_t{st.st_mtim.tv_sec} * sys::DateTime::kTicksPerSecond +
                                  st.st_mtim.tv_nsec / 100);
}

std::optional<sys::DateTime> LastWriteTimeLocal(const std::string& path) {
  auto utc = LastWriteTimeUtc(path);
  if (!utc) return std::nullopt;
  return utc->SystemUtcToLocal();
}

void FailNextReplacesForTest(int step, int count) {
  g_failStep = step;
  g_failCount = count;
}

void SetFileStepHookForTest(FileStepHook hook) { g_stepHook = std::move(hook); }

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // The entry's kind where the file system gives it; a link, or an entry of unknown kind,
    // counts by what it leads to.
    struct stat st {};
    const bool regular =
        e->d_type == DT_REG || ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) &&
                                ::stat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode));
    if (regular) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A counter of a kept-aside name, of any number of digits, ordered by its value.
struct Counter {
  std::string digits;  // without leading zeros; "" for 0
  explicit Counter(std::string_view d) : digits(d.substr(std::min(d.find_first_not_of('0'), d.size()))) {}
  explicit Counter(int64_t n) : Counter(std::to_string(n)) {}
  bool operator<(const Counter& o) const {
    return digits.size() != o.digits.size() ? digits.size() < o.digits.size() : digits < o.digits;
  }
  Counter Next() const {
    std::string d = digits;
    size_t i = d.size();
    while (i > 0 && d[i - 1] == '9') d[--i] = '0';
    if (i == 0) {
      d.insert(d.begin(), '1');
    } else {
      ++d[i - 1];
    }
    return Counter(d);
  }
  bool IsOne() const { return digits == "1"; }
};

// The age order of a kept-aside name, given what follows "<base>.refused" without ".xml":
// "" and "-N" (the older scheme) come first, then "-<stamp>" and "-<stamp>-N" by stamp and N.
// nullopt for a name of some other file.
using Order = std::tuple<std::string, Counter>;
std::optional<Order> AsideOrder(std::string_view rest) {
  if (rest.empty()) return Order{"", Counter(0)};
  if (rest[0] != '-') return std::nullopt;
  rest.remove_prefix(1);
  if (AllDigits(rest)) return Order{"", Counter(rest)};
  // yyyyMMdd-HHmmss
  if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' || !AllDigits(rest.substr(9, 6)))
    return std::nullopt;
  const std::string stamp(rest.substr(0, 15));
  rest.remove_prefix(15);
  if (rest.empty()) return Order{stamp, Counter(1)};
  if (rest[0] != '-' || !AllDigits(rest.substr(1))) return std::nullopt;
  return Order{stamp, Counter(rest.substr(1))};
}

}  // namespace

std::optional<std::string> KeepAside(const std::string& path, size_t keep, const std::string& nameAs) {
  std::string base = nameAs.empty() ? path : nameAs;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".xml") == 0) base.resize(base.size() - 4);
  const size_t slash = base.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : base.substr(0, slash);
  const std::string prefix = (slash == std::string::npos ? base : base.substr(slash + 1)) + ".refused";
  std::vector<std::pair<Order, std::string>> kept;
  for (const std::string& name : ListFiles(folder)) {
    if (name.size() < prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".xml") != 0)
      continue;
    const auto order = AsideOrder(std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4));
    if (order) kept.emplace_back(*order, name);
  }
  std::sort(kept.begin(), kept.end());

  // The clock's stamp, or the newest kept one with the next number when the clock stands
  // before it: the order of the names is the order of the refusals whatever the clock did.
  Order next{sys::GetClock().UtcNow().Format("yyyyMMdd-HHmmss"), Counter(1)};
  if (!kept.empty() && !(kept.back().first < next))
    next = Order{std::get<0>(kept.back().first), std::get<1>(kept.back().first).Next()};
  auto nameOf = [&](const Order& o) {
    return base + ".refused-" + std::get<0>(o) + (std::get<1>(o).IsOne() ? "" : "-" + std::get<1>(o).digits) + ".xml";
  };
  // A name is free only when nothing at all is there: a folder or any other entry takes it too.
  while (Occupied(nameOf(next))) next = Order{std::get<0>(next), std::get<1>(next).Next()};
  const std::string target = nameOf(next);
  if (!Move(path, target)) return std::nullopt;

  kept.emplace_back(next, slash == std::string::npos ? target : target.substr(slash + 1));
  for (size_t i = 0; i + keep < kept.size(); ++i) {
    const std::string old = folder + "/" + kept[i].second;
    if (old == target) continue;
    if (Delete(old))
      sys::Log("storage: removed the oldest kept-aside copy " + old + " (" + std::to_string(keep) + " are kept)");
  }
  return target;
}

std::vector<TemporaryFile> TemporaryFiles(const std::string& folder) {
  struct Found {
    TemporaryFile file;
    int64_t written;
  };
  std::vector<Found> found;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    const size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos || at == 0 || !AllDigits(name.substr(at + 5))) continue;
    Found f{{folder + "/" + std::string(name.substr(0, at)), folder + "/" + std::string(name)}, 0};
    struct stat st {};
    if (::lstat(f.file.temporary.c_str(), &st) == 0)
      f.written = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    found.push_back(std::move(f));
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.written, a.file.path) < std::tie(b.written, b.file.path);
  });
  std::vector<TemporaryFile> out;
  out.reserve(found.size());
  for (Found& f : found) out.push_back(std::move(f.file));
  return out;
}

std::optional<std::string> SettleTemporaryFiles(const std::vector<std::string>& temporaries, const std::string& path,
                                                const std::function<bool(std::string&&)>& whole) {
  std::vector<std::string> wholes;
  for (const std::string& t : temporaries) {
    // Settled already: it goes aside before the next write of `path`.
    if (IsHeld(t)) continue;
    // A folder (or any entry no write would remove) would stand there at every start.
    if (const std::optional<std::string> why = InTheWay(t)) {
      const std::optional<std::string> aside = KeepAside(t, 10, path);
      sys::LogError("storage: " + t + " " + *why + "; " +
                    (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
      continue;
    }
    std::optional<std::string> text = ReadStoredText(t);
    if (text && whole(std::move(*text))) {
      wholes.push_back(t);
    } else if (Delete(t)) {
      sys::Log("storage: removed " + t + ", an unfinished copy of " + path);
    }
  }
  if (wholes.empty()) return std::nullopt;
  // Older whole copies first, so that a kill in between leaves the newest one to be taken
  // at the next start.
  for (size_t i = 0; i + 1 < wholes.size(); ++i) {
    if (std::optional<std::string> aside = KeepAside(wholes[i], 10, path)) {
      sys::Log("storage: " + wholes[i] + " is an older whole copy of " + path + "; kept as " + *aside);
    } else {
      sys::LogError("storage: " + wholes[i] + ", an older whole copy of " + path +
                    ", could not be kept aside; it goes aside before " + path + " is next written");
      HoldUntilNextWrite(wholes[i], path);
    }
  }
  return wholes.back();
}

namespace {
int g_lockFd = -1;

// What keeps the entry at the lock's name from being the lock, said as the rest of a line: a
// folder, link, pipe, socket or device. nullopt for a plain file of any size, or nothing.
std::optional<std::string> NotALockFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  return std::string("is not a plain file");
}

// The plain file at `path`, created when missing, opened for its lock: a lock needs only a read,
// so a file the player cannot write is locked all the same, and one the player cannot even read
// is given its owner's read and write back first. -1 with errno set when there is none to lock.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(path.c_str(), kFlags | O_CREAT, 0600);
  // A folder that cannot be written to still holds a lock file that is already there.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    const int createError = errno;
    fd = ::open(path.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) errno = createError;  // none there, and none can be made
  }
  if (fd < 0 && errno == EACCES) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::fchmodat(AT_FDCWD, path.c_str(), 0600, AT_SYMLINK_NOFOLLOW) == 0) {
      sys::Log("storage: " + path + " could not be read; its owner may read and write it again");
      fd = ::open(path.c_str(), kFlags);
    } else {
      errno = EACCES;
    }
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

// Moves what is not a plain file at the lock's name aside, one start at a time: a guard lock on
// the data folder itself is held from the look to the move, so that a start that looked before
// another moved the entry and made the lock file never moves that lock file in turn. (A plain
// file is never moved: it may be the lock of a game that runs.) False when the entry is still
// there.
bool MoveAsideWhatIsInTheWay(const std::string& path) {
  const int guard = ::open(g_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (guard >= 0) {
    while (::flock(guard, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  bool moved = true;
  if (const std::optional<std::string> what = NotALockFile(path)) {
    const std::optional<std::string> aside = KeepAside(path);
    sys::LogError("storage: " + path + " " + *what + "; " +
                  (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
    moved = aside.has_value();
  }
  if (guard >= 0) ::close(guard);  // and with it the guard
  return moved;
}
}  // namespace

FolderLock LockDataFolder() {
  if (g_lockFd >= 0) return FolderLock::kLocked;
  const std::string path = g_folder + "/" + kLockFileName;
  // Each turn looks at the name afresh: another start may have moved what stood there aside and
  // made the lock file meanwhile, or a move aside may have failed because it did.
  constexpr int kTurns = 4;
  std::string why;
  for (int turn = 0; turn < kTurns; ++turn) {
    const int fd = OpenLockFile(path);
    if (fd < 0) {
      const int err = errno;
      why = std::strerror(err);
      if (NotALockFile(path)) {
        if (!MoveAsideWhatIsInTheWay(path)) why = "what stands there could not be moved aside";
        continue;
      }
      // A read-only or full folder without the file, or a file the player cannot open: the
      // folder cannot hold a lock.
      if (err == EROFS || err == EACCES || err == EPERM || err == ENOENT || err == ENOSPC || err == EDQUOT) break;
      // What stood there went between the open and the look (another start moved it aside):
      // looked at again.
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) return FolderLock::kInUse;
      sys::LogError("storage: cannot lock " + path + ": " + std::strerror(err) + "; the folder is used without a lock");
      return FolderLock::kFailed;
    }
    // The lock counts only while the file locked is the one at the name.
    struct stat held {};
    struct stat there {};
    if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino) {
      // Held until the process ends; the kernel drops it then, however the process ends.
      g_lockFd = fd;
      return FolderLock::kLocked;
    }
    ::close(fd);
    why = "the file locked was replaced at once";
  }
  sys::LogError("storage: cannot open the lock file " + path + ": " + why + "; the folder is used without a lock");
  return FolderLock::kFailed;
}

void ReleaseDataFolderLockForTest() {
  if (g_lockFd >= 0) ::close(g_lockFd);
  g_lockFd = -1;
}

}  // namespace platform::storage
