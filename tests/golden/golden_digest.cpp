// The golden record's digests of a dump folder: one SHA-256 per file, of what a viewer sees (the
// palette indices of a picture; the frames of a GIF and how long each is shown) rather than of the
// bytes a compression library chose; any other file by its bytes.
//
//   golden_digest DIR LABEL              one line "HEX  LABEL/NAME" for each file of DIR, by name
//   golden_digest --compare OLD NEW OUT  writes OUT (a PNG): OLD, NEW and the pixels that differ,
//                                        side by side; for two GIFs, the first shown frame that differs
#include <openssl/evp.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/colors.h"
#include "platform/screen.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"

namespace {

namespace fs = std::filesystem;
using orvelt::testing::GifFrame;

constexpr std::uint8_t kNoPaletteColour = 0xFF;  // a colour outside the 16 (the readers' -1)

std::uint8_t paletteByte(int index) { return index < 0 ? kNoPaletteColour : static_cast<std::uint8_t>(index); }

class Sha256 {
 public:
  Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1)
      throw std::runtime_error("SHA-256 is not available");
  }
  void add(const void* bytes, std::size_t size) { EVP_DigestUpdate(context_.get(), bytes, size); }
  void add(std::string_view text) { add(text.data(), text.size()); }
  std::string hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &size);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
      out += kDigits[digest[i] >> 4];
      out += kDigits[digest[i] & 15];
    }
    return out;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices, row by row
};

Picture readPng(const std::string& path) {
  const auto png = orvelt::testing::ReadPng(path);
  if (png.width == 0) throw std::runtime_error(path + ": not a readable PNG");
  Picture picture{png.width, png.height, {}};
  picture.pixels.reserve(png.pixels.size());
  for (int p : png.pixels) picture.pixels.push_back(paletteByte(p));
  return picture;
}

// What a GIF shows over time: each change of the picture, the part it changed, how long it stays,
// and the whole picture then. A frame that changes nothing lengthens the one before, so that the
// record holds what is seen, not how the encoder chose to write it.
struct ShownFrame {
  int centiseconds;
  Rect changed;
  const Picture& picture;
};

void forEachShownFrame(const std::string& path, const std::function<void(const ShownFrame&)>& each) {
  Picture shown;
  std::vector<int> before;  // the reader's picture as the last frame left it
  bool pending = false;
  int delay = 0;
  Rect changed;
  const auto info = orvelt::testing::ReadGif(path, [&](const GifFrame& f) {
    if (before.empty()) {
      shown.width = f.pictureWidth;
      shown.height = shown.width > 0 ? static_cast<int>(f.pixels.size()) / shown.width : 0;
      shown.pixels.assign(f.pixels.size(), kNoPaletteColour);
      before.assign(f.pixels.size(), -1);
    }
    // Only the frame's own rectangle can differ from the picture before it; most of its rows do not.
    int x0 = f.left + f.width, x1 = -1, y0 = f.top + f.height, y1 = -1;
    for (int y = f.top; y < f.top + f.height; ++y) {
      const int* now = &f.pixels[static_cast<std::size_t>(y) * shown.width];
      const int* was = &before[static_cast<std::size_t>(y) * shown.width];
      if (std::equal(now + f.left, now + f.left + f.width, was + f.left)) continue;
      int first = f.left, last = f.left + f.width - 1;
      while (now[first] == was[first]) ++first;
      while (now[last] == was[last]) --last;
      x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0 && pending) {
      delay += f.centiseconds;
      return;
    }
    if (pending) each(ShownFrame{delay, changed, shown});
    pending = true;
    delay = f.centiseconds;
    changed = x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * shown.width + x;
        before[i] = f.pixels[i];
        shown.pixels[i] = paletteByte(f.pixels[i]);
      }
  });
  if (!info.ok) throw std::runtime_error(path + ": " + info.error);
  if (pending) each(ShownFrame{delay, changed, shown});
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) throw std::runtime_error(path.string() + ": cannot be read");
  return bytes;
}

bool endsWith(const std::string& name, std::string_view ending) {
  return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

std::string digest(const fs::path& path) {
  const std::string name = path.filename().string();
  Sha256 sha;
  if (endsWith(name, ".png")) {
    const Picture picture = readPng(path.string());
    sha.add("png " + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n");
    sha.add(picture.pixels.data(), picture.pixels.size());
  } else if (endsWith(name, ".gif")) {
    bool first = true;
    forEachShownFrame(path.string(), [&](const ShownFrame& f) {
      if (first) sha.add("gif " + std::to_string(f.picture.width) + " " + std::to_string(f.picture.height) + "\n");
      first = false;
      const Rect& r = f.changed;
      sha.add(std::to_string(f.centiseconds) + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
              std::to_string(r.width) + " " + std::to_string(r.height) + "\n");
      for (int y = r.top; y < r.top + r.height; ++y)
        sha.add(&f.picture.pixels[static_cast<std::size_t>(y) * f.picture.width + r.left], r.width);
    });
  } else {
    sha.add(readBytes(path));
  }
  return sha.hex();
}

int digestFolder(const fs::path& folder, const std::string& label) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::string out;
  for (const fs::path& file : files) out += digest(file) + "  " + label + "/" + file.filename().string() + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

// --- the side-by-side picture ---

// Each shown frame of a GIF as a quick digest of its picture, and its time.
std::vector<std::pair<std::size_t, int>> shownFrameKeys(const std::string& path) {
  std::vector<std::pair<std::size_t, int>> keys;
  forEachShownFrame(path, [&](const ShownFrame& f) {
    const std::string_view bytes(reinterpret_cast<const char*>(f.picture.pixels.data()), f.picture.pixels.size());
    keys.emplace_back(std::hash<std::string_view>{}(bytes), f.centiseconds);
  });
  return keys;
}

Picture shownFrame(const std::string& path, std::size_t wanted) {
  Picture picture;
  std::size_t n = 0;
  forEachShownFrame(path, [&](const ShownFrame& f) {
    if (n++ == wanted) picture = f.picture;
  });
  return picture;
}

std::uint32_t rgb(std::uint8_t index) { return index < 16 ? orvelt::kPalette[index].packed() : 0xFF00FFu; }

void writeSideBySide(const std::string& out, const Picture& before, const Picture& after) {
  constexpr int kGap = 8;
  const int width = std::max(before.width, after.width), height = std::max(before.height, after.height);
  const int total = 3 * width + 2 * kGap;
  std::vector<png_byte> image(static_cast<std::size_t>(total) * height * 3, 0x80);
  const auto put = [&](int panel, int x, int y, std::uint32_t colour) {
    png_byte* p = &image[(static_cast<std::size_t>(y) * total + panel * (width + kGap) + x) * 3];
    p[0] = colour >> 16 & 0xFF, p[1] = colour >> 8 & 0xFF, p[2] = colour & 0xFF;
  };
  long differing = 0;
  int x0 = width, x1 = -1, y0 = height, y1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inBefore = x < before.width && y < before.height, inAfter = x < after.width && y < after.height;
      const std::uint8_t b = inBefore ? before.pixels[static_cast<std::size_t>(y) * before.width + x] : 0;
      const std::uint8_t a = inAfter ? after.pixels[static_cast<std::size_t>(y) * after.width + x] : 0;
      put(0, x, y, inBefore ? rgb(b) : 0);
      put(1, x, y, inAfter ? rgb(a) : 0);
      const bool same = inBefore && inAfter && a == b;
      // The same pixels dimmed to a quarter, the differing ones in white.
      put(2, x, y, same ? (rgb(a) >> 2 & 0x3F3F3F) : 0xFFFFFF);
      if (!same) {
        ++differing;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(total);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, out.c_str(), 0, image.data(), 0, nullptr))
    throw std::runtime_error(out + ": cannot be written");
  if (differing == 0)
    std::printf("the pictures are the same\n");
  else
    std::printf("%ld pixels differ, in x %d to %d, y %d to %d\n", differing, x0, x1, y0, y1);
}

int compare(const std::string& before, const std::string& after, const std::string& out) {
  if (endsWith(before, ".png")) {
    std::printf("left: %s; middle: %s; right: the differing pixels in white\n", before.c_str(), after.c_str());
    writeSideBySide(out, readPng(before), readPng(after));
    return 0;
  }
  if (!endsWith(before, ".gif")) throw std::runtime_error("only .png and .gif files make a picture");
  const auto a = shownFrameKeys(before), b = shownFrameKeys(after);
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  if (k == a.size() && k == b.size()) {
    std::printf("the GIFs show the same %zu frames for the same times\n", a.size());
    return 0;
  }
  std::printf("%s shows %zu frames, %s %zu; the first that differs is frame %zu", before.c_str(), a.size(),
              after.c_str(), b.size(), k + 1);
  if (k < a.size() && k < b.size() && a[k].first == b[k].first)
    std::printf(" (the same picture, shown %d and %d centiseconds)", a[k].second, b[k].second);
  std::printf("\nleft: it in the first; middle: in the second; right: the differing pixels in white\n");
  writeSideBySide(out, shownFrame(before, k), shownFrame(after, k));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--compare") return compare(args[1], args[2], args[3]);
    if (args.size() == 2 && args[0] != "--compare") return digestFolder(args[0], args[1]);
    std::fprintf(stderr, "usage: golden_digest DIR LABEL | golden_digest --compare OLD NEW OUT.png\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "golden_digest: %s\n", e.what());
    return 1;
  }
}
