/// @file text_raster.cpp Layout and rasterisation of texts; the outline is the text's coverage
/// widened by a disc of the outline's radius, drawn under the fill.
#include "web/text_raster.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "eng/log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace eng::web {

struct TextRasterizer::Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

namespace {

// Font files larger than this are not fonts the game ships.
constexpr std::size_t kMaxFontBytes = 32u << 20;
constexpr int kMaxPixelSize = 1024;
// Guards the picture's size against absurd wrap widths or texts.
constexpr long long kMaxPixels = 4096LL * 4096LL;

/// UTF-8 to code points; a malformed sequence gives U+FFFD and moves on by one byte.
std::vector<char32_t> decodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t cp = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size() + (extra == 0);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

/// The font at one pixel size: whole-pixel vertical metrics, as a hinting rasteriser reports them.
struct Metrics {
  float scale = 1;
  int ascent = 0;
  int height = 0;
  int lineSkip = 0;
};

Metrics metricsOf(const stbtt_fontinfo& info, int pixelSize) {
  Metrics m;
  m.scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m.scale));
  m.height = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * m.scale));
  m.lineSkip = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * m.scale));
  return m;
}

struct Glyph {
  int index;
  int x;  // pen position, whole pixels
};

struct Line {
  std::vector<Glyph> glyphs;
  int minX = 0;  // ink left of the pen's start (<= 0)
  int width = 0;
  int inkBottom = 0;  // lowest ink below the baseline, pixels
};

Line layoutLine(const stbtt_fontinfo& info, const Metrics& m, const std::vector<char32_t>& cps,
                std::size_t from, std::size_t to) {
  Line line;
  int x = 0, maxX = 0;
  for (std::size_t i = from; i < to; ++i) {
    const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cps[i]));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, g, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, g, m.scale, m.scale, &x0, &y0, &x1, &y1);
    if (x1 > x0) {
      line.minX = std::min(line.minX, x + x0);
      maxX = std::max(maxX, x + x1);
      line.inkBottom = std::max(line.inkBottom, y1);
    }
    line.glyphs.push_back({g, x});
    x += static_cast<int>(std::lround(static_cast<float>(advance) * m.scale));
    maxX = std::max(maxX, x);
  }
  line.width = maxX - line.minX;
  return line;
}

/// Lines broken at '\n' and, when wrap > 0, greedily at spaces so that each fits the width
/// (a word wider than the width keeps a line of its own).
std::vector<Line> layoutText(const stbtt_fontinfo& info, const Metrics& m,
                             const std::vector<char32_t>& cps, int wrap) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= cps.size()) {
    std::size_t end = start;
    while (end < cps.size() && cps[end] != U'\n') ++end;
    std::size_t pos = start;
    do {
      std::size_t cut = end;
      if (wrap > 0) {
        cut = pos;  // end of the longest run of whole words that fits
        for (std::size_t i = pos + 1; i <= end; ++i) {
          if (i != end && cps[i] != U' ') continue;
          if (layoutLine(info, m, cps, pos, i).width > wrap) break;
          cut = i;
        }
        if (cut == pos) {  // one word wider than the width keeps a line of its own
          cut = pos + 1;
          while (cut < end && cps[cut] != U' ') ++cut;
        }
      }
      lines.push_back(layoutLine(info, m, cps, pos, cut));
      pos = cut;
      while (pos < end && cps[pos] == U' ') ++pos;
    } while (pos < end);
    start = end + 1;
  }
  return lines;
}

/// Coverage widened by a disc of radius r (soft edge of one pixel).
std::vector<std::uint8_t> dilate(const std::vector<std::uint8_t>& cov, int w, int h, int r) {
  struct Tap {
    int dx, dy, weight;  // weight 0..256
  };
  std::vector<Tap> taps;
  for (int dy = -r - 1; dy <= r + 1; ++dy) {
    for (int dx = -r - 1; dx <= r + 1; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const float wgt = std::clamp(static_cast<float>(r) + 0.5f - d, 0.0f, 1.0f);
      if (wgt > 0) taps.push_back({dx, dy, static_cast<int>(std::lround(wgt * 256))});
    }
  }
  std::vector<std::uint8_t> out(cov.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int c = cov[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x)];
      if (c == 0) continue;
      for (const Tap& t : taps) {
        const int px = x + t.dx, py = y + t.dy;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        auto& o = out[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(px)];
        o = static_cast<std::uint8_t>(std::max<int>(o, (c * t.weight) >> 8));
      }
    }
  }
  return out;
}

/// Fill (coverage fc in colour f) over outline (coverage oc in colour o), straight alpha.
void compose(std::uint8_t* px, int fc, Color4B f, int oc, Color4B o) {
  const float fa = static_cast<float>(fc) / 255.0f * static_cast<float>(f.a) / 255.0f;
  const float oa = static_cast<float>(oc) / 255.0f * static_cast<float>(o.a) / 255.0f;
  const float a = fa + oa * (1 - fa);
  if (a <= 0) {
    px[0] = px[1] = px[2] = px[3] = 0;
    return;
  }
  const auto mix = [&](std::uint8_t fv, std::uint8_t ov) {
    const float v = (static_cast<float>(fv) * fa + static_cast<float>(ov) * oa * (1 - fa)) / a;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  px[0] = mix(f.r, o.r);
  px[1] = mix(f.g, o.g);
  px[2] = mix(f.b, o.b);
  px[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
}

}  // namespace

TextRasterizer::TextRasterizer() = default;
TextRasterizer::~TextRasterizer() = default;

const TextRasterizer::Font* TextRasterizer::font(const std::string& path) {
  auto it = fonts_.find(path);
  if (it != fonts_.end()) return it->second.get();
  auto f = std::make_unique<Font>();
  std::ifstream in(path, std::ios::binary);
  if (in) f->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const bool sized = f->data.size() >= 12 && f->data.size() <= kMaxFontBytes;
  const int offset = sized ? stbtt_GetFontOffsetForIndex(f->data.data(), 0) : -1;
  if (offset < 0 || stbtt_InitFont(&f->info, f->data.data(), offset) == 0) {
    logf("web", "cannot use font '%s'", path.c_str());
    f.reset();
  }
  return fonts_.emplace(path, std::move(f)).first->second.get();
}

RgbaImage TextRasterizer::render(const std::string& text, const TextStyle& style) {
  RgbaImage img;
  if (text.empty()) return img;
  const Font* f = font(style.fontPath);
  if (f == nullptr) return img;
  const int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
  const int outline = std::clamp(style.outlinePixels, 0, size);
  const Metrics m = metricsOf(f->info, size);
  const std::vector<char32_t> cps = decodeUtf8(text);
  const std::vector<Line> lines = layoutText(f->info, m, cps, std::max(style.wrapWidthPixels, 0));

  int textWidth = 0;
  for (const Line& l : lines) textWidth = std::max(textWidth, l.width);
  // Several wrapped lines take the whole wrap width, so that alignment has room to act.
  if (style.wrapWidthPixels > 0 && lines.size() > 1) textWidth = style.wrapWidthPixels;
  const int lastTop = m.lineSkip * static_cast<int>(lines.size() - 1);
  // A descender reaching below the font's descent makes the picture taller rather than cut.
  const int textHeight = lastTop + std::max(m.height, m.ascent + lines.back().inkBottom);
  img.width = std::max(textWidth, 1) + 2 * outline;
  img.height = textHeight + 2 * outline;
  if (static_cast<long long>(img.width) * img.height > kMaxPixels) {
    logf("web", "text too large to draw (%d x %d pixels)", img.width, img.height);
    return RgbaImage{};
  }

  const auto w = static_cast<std::size_t>(img.width);
  std::vector<std::uint8_t> cov(w * static_cast<std::size_t>(img.height), 0);
  std::vector<unsigned char> glyphBits;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const int free = textWidth - line.width;
    const int alignShift = style.align == 1 ? free / 2 : style.align == 2 ? free : 0;
    const int left = outline + alignShift - line.minX;
    const int baseline = outline + static_cast<int>(li) * m.lineSkip + m.ascent;
    for (const Glyph& g : line.glyphs) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBox(&f->info, g.index, m.scale, m.scale, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (gw <= 0 || gh <= 0) continue;
      glyphBits.assign(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
      stbtt_MakeGlyphBitmap(&f->info, glyphBits.data(), gw, gh, gw, m.scale, m.scale, g.index);
      for (int y = 0; y < gh; ++y) {
        const int py = baseline + y0 + y;
        if (py < 0 || py >= img.height) continue;
        for (int x = 0; x < gw; ++x) {
          const int px = left + g.x + x0 + x;
          if (px < 0 || px >= img.width) continue;
          auto& c = cov[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)];
          c = std::max(c, glyphBits[static_cast<std::size_t>(y) * static_cast<std::size_t>(gw) +
                                    static_cast<std::size_t>(x)]);
        }
      }
    }
  }

  const std::vector<std::uint8_t> rim =
      outline > 0 ? dilate(cov, img.width, img.height, outline) : std::vector<std::uint8_t>{};
  img.pixels.assign(cov.size() * 4, 0);
  for (std::size_t i = 0; i < cov.size(); ++i) {
    compose(&img.pixels[i * 4], cov[i], style.color, rim.empty() ? 0 : rim[i], style.outlineColor);
  }
  return img;
}

}  // namespace eng::web
