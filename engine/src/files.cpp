/// @file files.cpp Asset lookup on the search path and whole-file reads. Only regular files are
/// read, so a name that points at a directory or a pipe gives "" instead of blocking.
#include "eng/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace eng {
namespace {

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

/// The candidate paths of a name, in search order, until visit says stop.
template <class Visit>
void eachCandidate(const std::vector<std::string>& dirs, const std::string& name, Visit visit) {
  if (name.empty() || name.find('\0') != std::string::npos) return;
  if (name.front() == '/') {  // absolute
    visit(name);
    return;
  }
  // Joined as the path library joins them on this system, without building paths.
  std::string candidate;
  for (const std::string& dir : dirs) {
    candidate = dir;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    candidate += name;
    if (visit(candidate)) return;
  }
}

/// A regular file, whole: sized once from the file's length and read in one go (a launch reads
/// a few hundred files, and every system call counts).
template <class Out>
Out readWhole(const std::string& fullPath) {
  Out out;
  if (fullPath.empty()) return out;
  std::int64_t size = 0;
  const int fd = openRegularFile(fullPath, &size);
  if (fd < 0) return out;
  if (size > 0) {
    out.resize(static_cast<std::size_t>(size));
    out.resize(readUpTo(fd, out.data(), out.size()));
  } else {
    // A length of 0 may still hold bytes (a file of the system's own): read to the end.
    char chunk[1 << 14];
    while (const std::size_t got = readUpTo(fd, chunk, sizeof chunk)) {
      out.insert(out.end(), chunk, chunk + got);
      if (got < sizeof chunk) break;
    }
  }
  ::close(fd);
  return out;
}

}  // namespace

int openRegularFile(const std::string& path, std::int64_t* size) {
  // Opened without waiting, so a pipe is refused rather than blocked on; then it is the file
  // itself that is checked, not its name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (size) *size = st.st_size;
  return fd;
}

std::size_t readUpTo(int fd, void* to, std::size_t n) {
  auto* bytes = static_cast<char*>(to);
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, bytes + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  std::string found;
  eachCandidate(paths_, name, [&found](const std::string& path) {
    if (!isRegularFile(path)) return false;
    found = path;
    return true;
  });
  return found;
}

// Through fullPathForFilename, which a FileUtils of another layout may answer differently.
std::string FileUtils::getStringFromFile(const std::string& name) const {
  return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

}  // namespace eng
