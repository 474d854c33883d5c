// Atlas text: pages separated by blank lines. Inside a page, a line with a colon is a setting
// of the page (before the first region) or of the region named by the last colon-less line.
#include "eng/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "eng/content_hash.h"
#include "eng/files.h"
#include "eng/log.h"
#include "eng/texture_cache.h"

namespace eng {

namespace {

constexpr int kMaxPixels = 1 << 20;  // far beyond any page; keeps hostile numbers harmless

// Strips spaces, tabs and the carriage return that a CRLF file leaves before each newline. The
// result is a view into s, so it must not outlive that text. A line of nothing but such characters
// comes back empty, which parse takes as a page break.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

/// Up to four comma-separated integers; missing or malformed ones stay 0.
struct Ints {
  int v[4] = {0, 0, 0, 0};
  int count = 0;
};

// Each piece between commas takes one slot even when it holds no number, so later values keep
// their places: "4,,7" gives 4, 0, 7 with count 3. Whatever follows the fourth piece is dropped.
Ints parseInts(std::string_view s) {
  Ints out;
  while (out.count < 4 && !s.empty()) {
    const auto comma = s.find(',');
    const std::string_view part = trim(s.substr(0, comma));
    long value = 0;
    // from_chars does not skip leading blanks, hence the trim above. When it fails, overflow
    // included, it leaves value at 0.
    std::from_chars(part.data(), part.data() + part.size(), value);
    out.v[out.count++] = static_cast<int>(std::clamp<long>(value, -kMaxPixels, kMaxPixels));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return out;
}

/// Sets two fields from n.v[at] and n.v[at + 1]; sizes never go below zero.
void setPair(AtlasRegion& r, const Ints& n, int at, int AtlasRegion::*first,
             int AtlasRegion::*second, bool size) {
  r.*first = size ? std::max(0, n.v[at]) : n.v[at];
  r.*second = size ? std::max(0, n.v[at + 1]) : n.v[at + 1];
}

// A key that matches no test changes nothing. A combined key fills two pairs from one list:
// "bounds" with 2,3,40,50 puts the region at 2,3 and makes it 40 wide and 50 high.
void applyRegionSetting(AtlasRegion& r, std::string_view key, std::string_view value) {
  const Ints n = parseInts(value);
  // "bounds" is "xy" then "size"; the newer "offsets" is "offset" then "orig".
  if (key == "xy" || key == "bounds") setPair(r, n, 0, &AtlasRegion::x, &AtlasRegion::y, false);
  if (key == "size") setPair(r, n, 0, &AtlasRegion::width, &AtlasRegion::height, true);
  if (key == "bounds") setPair(r, n, 2, &AtlasRegion::width, &AtlasRegion::height, true);
  if (key == "offset" || key == "offsets")
    setPair(r, n, 0, &AtlasRegion::offsetX, &AtlasRegion::offsetY, false);
  if (key == "orig")
    setPair(r, n, 0, &AtlasRegion::originalWidth, &AtlasRegion::originalHeight, true);
  if (key == "offsets")
    setPair(r, n, 2, &AtlasRegion::originalWidth, &AtlasRegion::originalHeight, true);
  // Just these two spellings turn the region; another value, such as "false", clears the flag.
  if (key == "rotate") r.rotated = value == "true" || value == "90";
}

void applyPageSetting(AtlasPage& p, std::string_view key, std::string_view value) {
  if (key != "size") return;  // format, filter and repeat do not change how we draw
  const Ints n = parseInts(value);
  p.width = std::max(0, n.v[0]);
  p.height = std::max(0, n.v[1]);
}

std::string joinDir(const std::string& dir, std::string_view file) {
  if (dir.empty() || dir.back() == '/') return dir + std::string(file);
  return dir + "/" + std::string(file);
}

}  // namespace

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& dir) {
  auto atlas = std::make_shared<Atlas>();
  atlas->textHash_ = contentHash(text);
  bool inPage = false;
  // Points into regions_, whose push_back may move the elements, so it is taken afresh after every
  // push and cleared at a page break.
  AtlasRegion* region = nullptr;
  std::string_view rest(text);
  while (!rest.empty()) {
    const auto eol = rest.find('\n');
    const std::string_view line = trim(rest.substr(0, eol));
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
    if (line.empty()) {
      inPage = false;
      region = nullptr;
      continue;
    }
    // The first line after a break names the page's picture even if it contains a colon, so this
    // test has to come before the colon search.
    if (!inPage) {
      atlas->pages_.push_back(AtlasPage{joinDir(dir, line), 0, 0, nullptr, false});
      inPage = true;
      continue;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      AtlasRegion r;
      r.name = std::string(line);
      r.page = static_cast<int>(atlas->pages_.size()) - 1;
      atlas->regions_.push_back(std::move(r));
      region = &atlas->regions_.back();
      continue;
    }
    const std::string_view key = trim(line.substr(0, colon));
    const std::string_view value = trim(line.substr(colon + 1));
    if (region)
      applyRegionSetting(*region, key, value);
    else
      applyPageSetting(atlas->pages_.back(), key, value);
  }
  // Waits until every line is read, because "orig" may come late or not at all; a region without
  // it counts as untrimmed and takes its packed size.
  for (std::size_t i = 0; i < atlas->regions_.size(); ++i) {
    AtlasRegion& r = atlas->regions_[i];
    if (r.originalWidth == 0) r.originalWidth = r.width;
    if (r.originalHeight == 0) r.originalHeight = r.height;
    atlas->byName_.emplace(r.name, i);  // the first region of a name wins
  }
  return atlas;
}

std::shared_ptr<Atlas> Atlas::load(const std::string& name, const FileUtils& files,
                                   TextureCache* textures) {
  const std::string text = files.getStringFromFile(name);
  if (text.empty()) {
    log("skeleton", "atlas " + name + " is missing or empty");
    return nullptr;
  }
  // The slash stays in the directory part: "ui/hero.atlas" yields "ui/", so joinDir adds no second
  // one, and a bare name yields an empty directory.
  const auto slash = name.rfind('/');
  auto atlas = parse(text, slash == std::string::npos ? std::string() : name.substr(0, slash + 1));
  if (atlas->regions_.empty()) {
    log("skeleton", "atlas " + name + " holds no region");
    return nullptr;
  }
  if (!textures) return atlas;
  // A size given in the text wins; the picture's own size only fills a zero. When no picture comes
  // back the page stays, still marked fromCache.
  for (AtlasPage& page : atlas->pages_) {
    const TexturePtr picture = textures->addImage(page.file);
    page.fromCache = true;
    if (picture && page.width == 0) page.width = picture->width();
    if (picture && page.height == 0) page.height = picture->height();
  }
  return atlas;
}

// The result points into regions_, so whoever keeps it must keep the atlas alive too.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &regions_[it->second];
}

}  // namespace eng
