#pragma once
// The app's private data folder and whole-file operations in it.
//
// The folder is $XDG_DATA_HOME/<short name>, by default ~/.local/share/<short name>, created
// owner-only (0700). Tests point the app at a temporary folder with SetDataFolder.
// File operations take full paths (the game joins the folder and "/name" itself) and never
// throw: failures answer false or nullopt and write a diagnostic line.
//
// Nothing in the data folder is followed: every file written there is created fresh (the old
// name removed, then O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600) and renamed into place, and
// ReadStoredText refuses a link or anything else that is not a plain file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/DateTime.h"

namespace platform::storage {

// The default data folder for `shortName` from the environment (not created).
std::string DefaultDataFolder(std::string_view shortName);
// The default folder for what can be rebuilt at any time (`$XDG_CACHE_HOME/<shortName>`, by
// default `~/.cache/<shortName>`; not created).
std::string DefaultCacheFolder(std::string_view shortName);

// The data folder in use, without a trailing '/'. Empty until set.
const std::string& DataFolder();
// Sets the data folder and creates it (with its parents) owner-only when missing. Returns
// false when it cannot be created; the folder is still recorded.
bool SetDataFolder(const std::string& folder);

// Creates `folder` and its missing parents with mode 0700.
bool CreateFolder(const std::string& folder);

// True when something other than a folder is at `path`: a file, or a link (not followed) or
// other entry that is there to be refused or moved aside.
bool Exists(const std::string& path);
// True when anything at all is at `path` (a folder too; a link is not followed).
bool Occupied(const std::string& path);
// The most bytes of a stored file, 16 MiB: far above the largest the game writes (a slot at
// the top rank with everything built is about 10 kB, a full report file of 500 lines about
// 50 kB). A larger one is refused unread.
inline constexpr uint64_t kMostStoredBytes = uint64_t{16} << 20;

// What stands at `path` that no read or write of a stored file gets past, said as the rest of
// a line after the path ("is a folder", "holds N bytes, more than ..."): a folder, link, pipe,
// socket or device, or a file larger than kMostStoredBytes. nullopt for a plain file of a
// size the game writes, or nothing.
std::optional<std::string> InTheWay(const std::string& path);
// The whole file as text (bytes as stored), or nullopt when missing or unreadable. Links are
// followed (resources and other files outside the data folder).
std::optional<std::string> ReadText(const std::string& path);
// The same for a file the game wrote itself: a link, a pipe or anything else that is not a plain
// file is not opened through, and a file of more than kMostStoredBytes is not read; either
// answers nullopt with a line naming what is there. No allocation failure escapes a read.
std::optional<std::string> ReadStoredText(const std::string& path);
// Writes the whole text, replacing the file atomically (AtomicReplace).
bool WriteText(const std::string& path, std::string_view text);
// Removes a file; true when it is gone afterwards (a missing file counts as removed).
bool Delete(const std::string& path);
// Renames `from` (any entry) to `to`, replacing `to`; false when nothing is at `from` or the
// rename fails.
bool Move(const std::string& from, const std::string& to);
// The local last-write time of a file (device time zone), or nullopt when missing.
std::optional<sys::DateTime> LastWriteTimeLocal(const std::string& path);
std::optional<sys::DateTime> LastWriteTimeUtc(const std::string& path);

// Replaces `path` by `text` so that a crash or failure at any step leaves either the old
// file or the new one whole: write "<path>.tmp-<pid>", fsync it, rename it over `path`, fsync
// the folder. On failure the old file is untouched, the temporary file removed, and the
// answer is false.
bool AtomicReplace(const std::string& path, std::string_view text);

// Replaces `path` by `text` through its write twin `twinPath`: the text is written to the
// twin and flushed, then the twin is renamed over `path` and the folder flushed. The text is
// written once. A failure at any step leaves the old file at `path` untouched. While `path`
// is missing a twin already there is kept until the new text is whole (it may be the only
// copy of the data).
bool ReplaceThroughTwin(const std::string& path, const std::string& twinPath, std::string_view text);

// The names (not paths) of the regular files in `folder`, sorted; empty when it cannot be read.
std::vector<std::string> ListFiles(const std::string& folder);

// Moves a file (or any other entry) that could not be used out of the way, keeping it byte for
// byte: "<nameAs without .xml>.refused-<UTC yyyyMMdd-HHmmss>.xml" (`nameAs` is `path` unless
// given), with "-2", "-3" ... added to the stamp when anything at all stands at that name. A
// new copy always sorts after every kept one: when the clock stands before the newest kept
// stamp (it was once set forward), that stamp is taken with the next number. Afterwards at most
// `keep` kept-aside copies of that name remain: the oldest (first in that order; names of an
// older scheme without a stamp count as oldest; numbers of any length) are removed with a line
// each. Answers the new path, or nullopt when the move failed.
std::optional<std::string> KeepAside(const std::string& path, size_t keep = 10, const std::string& nameAs = {});

// A temporary file AtomicReplace leaves when the process is killed between creating and
// renaming it: "<path>.tmp-<pid>".
struct TemporaryFile {
  std::string path;  // the file it was to replace
  std::string temporary;
};
// The temporary files in `folder`, oldest first (by last write, then by name).
std::vector<TemporaryFile> TemporaryFiles(const std::string& folder);

// Settles the temporary files of one `path` (oldest first): anything at such a name that is
// not a plain file, or is larger than any file the game writes, is moved aside unread under the
// name of `path`, with a line; a copy that is not `whole` is what a write killed before its end
// left and is removed, with a line; whole ones are saves that missed only their rename. The
// newest whole one is answered for the caller to take as the newest save; older whole ones are
// kept aside under the name of `path` (held until the next write of `path` when they cannot be,
// HoldUntilNextWrite). Copies held already are left alone. nullopt when none is whole.
std::optional<std::string> SettleTemporaryFiles(const std::vector<std::string>& temporaries, const std::string& path,
                                                const std::function<bool(std::string&&)>& whole);

// A whole copy that start-up could not settle (a temporary file or write twin it could not
// move into place or aside): it must never outlive a newer write of `path`, or the next start
// would take it over that write. Held, it is kept aside under the name of `path` (KeepAside)
// just before `path` or its temporary file is next written, by AtomicReplace or
// ReplaceThroughTwin (as the twin or the file); while it cannot be moved, every such write fails
// with a line and leaves the files as they are. The hold is on the entry itself: once something
// else stands at its name (it was moved into place, or removed) it is let go. Nothing is held
// while nothing failed, so a write looks at no file for it then.
void HoldUntilNextWrite(const std::string& leftover, const std::string& path);
// True when `leftover` is the entry held by HoldUntilNextWrite.
bool IsHeld(const std::string& leftover);

// One game per data folder: an advisory lock on kLockFileName in the data folder, held for the
// life of the process (the kernel drops it when the process ends, however it ends). The file is
// opened only to be read, so one the player cannot write locks all the same; a plain file there
// is never moved, whatever its size, and anything else there (a folder, link, pipe) is moved
// aside, one start at a time, and the name looked at again. kInUse when another process holds
// it; kFailed (with a line) only where the folder cannot hold a lock: a read-only folder without
// the file, a file system without locks.
inline constexpr const char* kLockFileName = "in-use.lock";
enum class FolderLock { kLocked, kInUse, kFailed };
FolderLock LockDataFolder();
// Lets the lock go (tests: a process forked from one that holds it starts without it).
void ReleaseDataFolderLockForTest();

// Writes and fsyncs can be made to fail for tests: the next `count` calls of AtomicReplace
// fail at `step` (1 = creating the temporary file, 2 = writing it, 3 = fsync, 4 = rename), or
// of Move with step 5.
void FailNextReplacesForTest(int step, int count = 1);

// A test seam at every step that changes the data folder: the hook runs just before the step
// with its name ("remove", "create", "write", "fsync", "close", "rename", "sync folder", "move",
// "delete") and the path it acts on. A test stops the process there (a kill at that step) or
// counts the steps. An empty function removes the hook.
using FileStepHook = std::function<void(std::string_view step, const std::string& path)>;
void SetFileStepHookForTest(FileStepHook hook);

}  // namespace platform::storage
