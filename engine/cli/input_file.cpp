/// @file input_file.cpp Refusing what is not a regular file, and escaping bytes for logs.
#include "cli/input_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {
namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

/// Whether path names (through links) a file of a kind (S_IFDIR, S_IFREG).
bool isKind(const std::string& path, mode_t kind) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

/// Whether a folder holds a regular file (or a link to one) named "*.png".
bool holdsPicture(const std::string& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return false;
  bool found = false;
  while (!found) {
    const dirent* e = ::readdir(d);
    if (!e) break;
    const std::size_t n = std::strlen(e->d_name);
    if (n <= 4 || std::strcmp(e->d_name + n - 4, ".png") != 0) continue;
    if (e->d_type == DT_REG) {
      found = true;
    } else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      found = isKind(folder + "/" + e->d_name, S_IFREG);
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

bool readInputFile(const std::string& path, std::string& text, std::string& error,
                   std::size_t maxBytes) {
  const std::string named = "cannot read " + printable(path, 200) + ": ";
  text.clear();
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    error = named + (errno == EISDIR ? "it is a directory" : std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    error = named + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = named + kindOf(st.st_mode);
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = named + "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = named + std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (text.size() > maxBytes) {
      error = named + "larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
  }
  return true;
}

std::string printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  const std::size_t n = text.size() < maxBytes ? text.size() : maxBytes;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c >= 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (n < text.size()) out += "...";
  return out;
}

std::string pictureFolderProblem(const std::string& dir) {
  const std::string named = printable(dir, 200);
  if (dir.empty()) return "no folder given";
  if (!isKind(dir, S_IFDIR)) return named + " is not a folder";
  // Read with the C library's directory calls: every tool checks its folder at start, and a
  // served simulator for every command line, so the first picture found ends the search.
  for (const std::string& folder : {dir, dir + "/spine"}) {
    if (holdsPicture(folder)) return {};
  }
  return named + " holds no pictures";
}

std::string assetFolderProblem(const std::string& dir) {
  if (std::string problem = pictureFolderProblem(dir); !problem.empty()) {
    return dir.empty() || !isKind(dir, S_IFDIR) ? problem : "not an asset folder: " + problem;
  }
  if (!isKind(dir + "/level1.txt", S_IFREG)) {
    return printable(dir, 200) + " is not an asset folder: it holds no level files";
  }
  return {};
}

}  // namespace cli
