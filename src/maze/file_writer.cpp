// The core's file writer: a file is written whole to a temporary beside its target and renamed
// over it, so a failed write never destroys the old file.
#include "maze/maze_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// How much of the target's name a temporary keeps: with its dot and ".XXXXXXXX.tmp" it stays far
// below any file system's limit on a name.
constexpr std::size_t kTemporaryNameChars = 32;

std::string systemError(int code) { return std::strerror(code); }

std::string quoted(std::string_view text) { return "\"" + escapeForMessage(text) + "\""; }

// The file that `path` names once every symbolic link on its last component is followed; a link
// to a file that does not exist yet gives the name the new file will have. Empty with `why` set
// when the links go round in a circle.
std::string followLinks(const std::string& path, std::string& why) {
  std::string target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
      why = systemError(n < 0 ? errno : ENAMETOOLONG);
      return {};
    }
    link.resize(static_cast<std::size_t>(n));
    if (link.empty()) return target;
    if (link.front() == '/') {
      target = link;
    } else {
      const auto slash = target.rfind('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
    }
  }
  why = systemError(ELOOP);
  return {};
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A file written whole beside its target and not yet renamed over it.
struct Staged {
  std::string temp, target, folder;
};

FileError writeError(const std::string& path, const std::string& english,
                     const std::string& polish) {
  return {"Cannot write the file " + quoted(path) + ": " + english + ".",
          "Nie można zapisać pliku " + quoted(path) + ": " + polish + "."};
}

// Writes `content` to a temporary beside `path`'s target (links followed), flushed to the disk.
bool stage(const std::string& path, std::string_view content, Staged& staged, FileError& error) {
  auto fail = [&](const std::string& english, const std::string& polish) {
    error = writeError(path, english, polish);
    return false;
  };
  auto failSystem = [&](int code) { return fail(systemError(code), systemError(code)); };
  std::string why;
  const std::string target = followLinks(path, why);
  if (target.empty()) return why.empty() ? failSystem(ENOENT) : fail(why, why);
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return failSystem(EISDIR);

  // A replaced file keeps its permission bits; a new one gets 0666 less the umask, as any file.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  // Only a file is replaced: a device or a FIFO in its place stays what it is.
  if (replacing && S_ISDIR(old.st_mode))
    return fail("it is a folder, not a file", "to jest folder, nie plik");
  if (replacing && !S_ISREG(old.st_mode))
    return fail("it is not a regular file", "to nie jest zwykły plik");
  // A name longer than the file system takes would only fail at the rename.
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (most > 0 && name.size() > static_cast<std::size_t>(most)) return failSystem(ENAMETOOLONG);

  // The temporary is named after the target, cut short (never inside a UTF-8 character), so that
  // a target whose name is as long as the file system allows can still be written.
  std::size_t kept = std::min<std::size_t>(name.size(), kTemporaryNameChars);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
    --kept;
  const std::string stem = (slash == std::string::npos ? std::string() : folder) + "." +
                           name.substr(0, kept);
  // Names differ between processes and calls; O_EXCL settles any clash. (No random_device: it
  // may throw.)
  static unsigned calls = 0;
  const auto now =
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937 random(now ^ (static_cast<unsigned>(::getpid()) << 16) ^ ++calls);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    temp = stem + suffix;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return failSystem(errno);
  }
  if (fd < 0) return failSystem(EEXIST);

  int code = 0;
  if (replacing) {
    // The owner and group go first, as changing them may clear the set-ID bits that the mode
    // then restores. Only root may give a file away; anyone else keeps the group when they
    // belong to it, and otherwise the file becomes theirs, as any file they write.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // The group alone, as a best effort: a file that cannot keep it is still written.
      [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) code = errno;
  }
  if (code == 0 && !writeAll(fd, content)) code = errno;
  if (code == 0 && ::fsync(fd) != 0) code = errno;
  if (::close(fd) != 0 && code == 0) code = errno;
  if (code != 0) {
    ::unlink(temp.c_str());
    return failSystem(code);
  }
  staged = {temp, target, folder};
  return true;
}

// Renames the staged temporary over its target; the rename reaches the disk with the folder's
// entry.
bool commit(const Staged& staged, const std::string& path, FileError& error) {
  if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
    const int code = errno;
    ::unlink(staged.temp.c_str());
    error = writeError(path, systemError(code), systemError(code));
    return false;
  }
  const int dir = ::open(staged.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

bool writeFileReplacing(const std::string& path, std::string_view content, FileError& error) {
  Staged staged;
  return stage(path, content, staged, error) && commit(staged, path, error);
}

bool writeFilesReplacing(const std::vector<FileToWrite>& files, FileError& error) {
  std::vector<Staged> staged(files.size());
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!stage(files[i].path, files[i].content, staged[i], error)) {
      for (std::size_t j = 0; j < i; ++j) ::unlink(staged[j].temp.c_str());
      return false;
    }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!commit(staged[i], files[i].path, error)) {
      for (std::size_t j = i + 1; j < files.size(); ++j) ::unlink(staged[j].temp.c_str());
      return false;
    }
  return true;
}

bool writeFileReplacing(const std::string& path, std::string_view content, std::string& error) {
  FileError both;
  if (writeFileReplacing(path, content, both)) return true;
  error = std::move(both.polish);
  return false;
}
