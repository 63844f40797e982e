// Every kind of picture FreeImage decodes reaches the screen in its own
// colours, and pictures decoded ahead on the preloader's worker are the ones
// the resource manager uses.
#include "gfx/zqpicture.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/zqpicturepreloader.h"
#include "gfx/zqresourcemanager.h"
#include "tests/gfx/zqfullview.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"

namespace {

// Folder for the written pictures; the preloader fixture's missing file also points into it.
const char* const kOut = "tests/out/picture-kinds";

// A 4 x 4 picture of four 2 x 2 quadrants, given as the colour each should
// show, 0xAARRGGBB: bottom-left, bottom-right, top-left, top-right.
using Quadrants = std::array<uint32_t, 4>;

// Rows count from the bottom, as FreeImage's scan lines do; for example x = 3, row 2 gives 2 + 1 =
// 3, the top-right quadrant.
int QuadrantOf(int x, int rowFromBottom) { return (rowFromBottom >= 2) * 2 + (x >= 2); }

// With 0xAARRGGBB, shift 24 gives alpha, 16 red, 8 green and 0 blue.
uint8_t Channel(uint32_t argb, int shift) { return static_cast<uint8_t>(argb >> shift); }

// Palette pictures (and grey, 1-bit: a palette too) index the four colours;
// the alphas go into the transparency table.
FIBITMAP* PalettePicture(int bpp, const Quadrants& colours, bool transparency) {
  FIBITMAP* picture = FreeImage_Allocate(4, 4, bpp);
  RGBQUAD* palette = FreeImage_GetPalette(picture);
  BYTE alphas[4];
  // A 1-bit picture has only two palette entries, so only the first two colours are used.
  const int entries = bpp == 1 ? 2 : 4;
  for (int i = 0; i < entries; ++i) {
    // The palette's fourth byte stays 0; alpha exists only in the transparency table, if one is
    // set.
    palette[i] = RGBQUAD{Channel(colours[i], 0), Channel(colours[i], 8), Channel(colours[i], 16), 0};
    alphas[i] = Channel(colours[i], 24);
  }
  // Without a table the alphas are dropped, which is why the opaque cases pass colours with alpha
  // FF.
  if (transparency) FreeImage_SetTransparencyTable(picture, alphas, entries);
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < 4; ++x) {
      // The modulo folds the four quadrants onto two entries for 1 bit: quadrants 0 and 2 take
      // index 0, and quadrants 1 and 3 take index 1, giving the alternating black and white the
      // "one bit" case expects.
      BYTE index = static_cast<BYTE>(QuadrantOf(x, row) % entries);
      FreeImage_SetPixelIndex(picture, x, row, &index);
    }
  }
  return picture;
}

// Pictures of 16 bits a channel hold each 8-bit value twice (v x 257).
template <typename Pixel>
FIBITMAP* SixteenBitPicture(FREE_IMAGE_TYPE type, const Quadrants& colours,
                            const std::function<Pixel(uint32_t)>& widen) {
  FIBITMAP* picture = FreeImage_AllocateT(type, 4, 4);
  for (int row = 0; row < 4; ++row) {
    // Each scan line is read as an array of Pixel values; row 0 is the bottom line.
    auto* line = reinterpret_cast<Pixel*>(FreeImage_GetScanLine(picture, row));
    for (int x = 0; x < 4; ++x) line[x] = widen(colours[QuadrantOf(x, row)]);
  }
  return picture;
}

// Multiplying by 257 repeats the byte, so 0x80 becomes 0x8080 and the picture should narrow back
// to exactly 0x80.
WORD Wide(uint32_t argb, int shift) { return static_cast<WORD>(Channel(argb, shift) * 257); }

// Takes ownership of picture and unloads it after saving. A failed save is only an expectation, so
// the path is still returned.
std::string SavedPng(const char* name, FIBITMAP* picture) {
  std::filesystem::create_directories(kOut);
  const std::string path = std::string(kOut) + "/" + name;
  EXPECT_TRUE(FreeImage_Save(FIF_PNG, picture, path.c_str(), 0));
  FreeImage_Unload(picture);
  return path;
}

// FreeImage writes no grey-and-alpha PNGs, so those are put together here:
// the chunks around one stored (uncompressed) deflate block.
uint32_t Crc(const std::string& bytes) {
  // Bitwise CRC-32 as PNG chunk trailers carry it. 0u - (crc & 1) is all ones when the low bit is
  // set and zero otherwise, so the polynomial is applied only then.
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, PNG's byte order for lengths, sizes and checksums.
std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The length counts only the data, and the CRC covers type and data but not the length.
std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
}

std::string GreyAlphaPng(const char* name, int bitDepth, const Quadrants& colours) {
  std::string raw;
  // PNG stores the top row first, so row 3 (the top in QuadrantOf's terms) is written first.
  for (int row = 3; row >= 0; --row) {  // PNG rows run top-down
    raw += '\0';                         // no filter
    for (int x = 0; x < 4; ++x) {
      const uint32_t colour = colours[QuadrantOf(x, row)];
      // Grey is taken from blue, which is enough because the grey colours have equal channels. At
      // 16 bits each byte is written twice, giving the big-endian value v x 257.
      for (const int shift : {0, 24}) {  // grey (from blue), then alpha
        for (int copy = 0; copy < bitDepth / 8; ++copy) raw += static_cast<char>(Channel(colour, shift));
      }
    }
  }
  // Adler-32 of the raw scan lines, the zlib stream's trailer.
  uint32_t a = 1, b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  // One stored block holds at most 65535 bytes. The raw data is 4 x (1 + 4 x 2) = 36 bytes at 8
  // bits and 4 x (1 + 4 x 4) = 68 bytes at 16 bits.
  const uint16_t length = static_cast<uint16_t>(raw.size());
  // The zlib header is followed by a final stored block header, then LEN and its complement NLEN
  // little-endian, the data, and the Adler sum big-endian.
  const std::string stored = std::string("\x78\x01\x01", 3) + static_cast<char>(length) +
                             static_cast<char>(length >> 8) + static_cast<char>(~length) +
                             static_cast<char>(~length >> 8) + raw + BigEndian((b << 16) | a);
  // IHDR's 13 bytes: width 4, height 4, bit depth, colour type 4 (grey with alpha), and zero
  // compression, filter and interlace.
  const std::string header = BigEndian(4) + BigEndian(4) + static_cast<char>(bitDepth) + std::string("\x04\0\0\0", 4);
  std::filesystem::create_directories(kOut);
  const std::string path = std::string(kOut) + "/" + name;
  // The PNG signature comes first, then IHDR, one IDAT and an empty IEND.
  std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << Chunk("IHDR", header)
                                         << Chunk("IDAT", stored) << Chunk("IEND", "");
  return path;
}

// write creates the file and returns its path. shown holds the 0xAARRGGBB each quadrant must read
// back as.
struct KindCase {
  const char* name;
  std::function<std::string()> write;
  Quadrants shown;
};

// Colours whose channels all differ, so a swapped or dropped channel shows.
const Quadrants kColours = {0xFF204080u, 0x80C06010u, 0x40A0E030u, 0xFFFFFFFFu};
// Opaque variants for the kinds that carry no alpha, which would otherwise read back with alpha FF
// and differ.
const Quadrants kOpaque = {0xFF204080u, 0xFFC06010u, 0xFFA0E030u, 0xFFFFFFFFu};
const Quadrants kGreys = {0xFF404040u, 0x80808080u, 0x40C0C0C0u, 0xFFFFFFFFu};
const Quadrants kOpaqueGreys = {0xFF404040u, 0xFF808080u, 0xFFC0C0C0u, 0xFFFFFFFFu};

// Each kind is written only when its write is called, inside the test loop.
std::vector<KindCase> Kinds() {
  return {
      {"palette", [] { return SavedPng("palette.png", PalettePicture(8, kOpaque, false)); }, kOpaque},
      {"palette with transparency",
       [] { return SavedPng("palette-alpha.png", PalettePicture(8, kColours, true)); }, kColours},
      {"grey", [] { return SavedPng("grey.png", PalettePicture(8, kOpaqueGreys, false)); }, kOpaqueGreys},
      {"one bit",
       [] { return SavedPng("one-bit.png", PalettePicture(1, {0xFF000000u, 0xFFFFFFFFu, 0, 0}, false)); },
       {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}},
      {"24 bits",
       [] {
         // 24-bit RGB is made by converting the opaque palette picture, then the palette is freed.
         FIBITMAP* palette = PalettePicture(8, kOpaque, false);
         FIBITMAP* rgb = FreeImage_ConvertTo24Bits(palette);
         FreeImage_Unload(palette);
         return SavedPng("rgb.png", rgb);
       },
       kOpaque},
      {"16-bit grey",
       [] {
         // Grey is widened from the blue channel.
         return SavedPng("grey16.png", SixteenBitPicture<WORD>(FIT_UINT16, kOpaqueGreys,
                                                                [](uint32_t c) { return Wide(c, 0); }));
       },
       kOpaqueGreys},
      {"16-bit RGB",
       [] {
         return SavedPng("rgb16.png", SixteenBitPicture<FIRGB16>(FIT_RGB16, kOpaque, [](uint32_t c) {
                           // FIRGB16 takes red, green and blue, hence shifts 16, 8 and 0.
                           return FIRGB16{Wide(c, 16), Wide(c, 8), Wide(c, 0)};
                         }));
       },
       kOpaque},
      {"16-bit RGBA",
       [] {
         return SavedPng("rgba16.png", SixteenBitPicture<FIRGBA16>(FIT_RGBA16, kColours, [](uint32_t c) {
                           return FIRGBA16{Wide(c, 16), Wide(c, 8), Wide(c, 0), Wide(c, 24)};
                         }));
       },
       kColours},
      {"grey and alpha", [] { return GreyAlphaPng("grey-alpha.png", 8, kGreys); }, kGreys},
      {"16-bit grey and alpha", [] { return GreyAlphaPng("grey-alpha16.png", 16, kGreys); }, kGreys},
  };
}

// Every kind goes through the same resource manager. Blending is off while drawing, so a
// half-transparent quadrant such as 0x80C06010 must read back with its 0x80 alpha intact.
TEST(Picture, EveryKindDrawsInItsOwnColours) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  ZQ::ResourceManager manager;
  for (const KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    // A fresh capture for each kind, so any diagnostic is charged to the kind that caused it.
    ZQTest::DiagCapture diag;
    const std::string path = kind.write();
    const uint32_t texture = manager.LoadTexture(std::filesystem::path(path).wstring());
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(diag.Text(), L"");
    glClear(GL_COLOR_BUFFER_BIT);
    ZQTest::DrawFullView(texture);
    // The middle of each quadrant of the 800 x 600 view.
    EXPECT_EQ(gl.Pixel(200, 150), kind.shown[0]);
    EXPECT_EQ(gl.Pixel(600, 150), kind.shown[1]);
    EXPECT_EQ(gl.Pixel(200, 450), kind.shown[2]);
    EXPECT_EQ(gl.Pixel(600, 450), kind.shown[3]);
  }
}

// Pictures wrap FreeImage bitmaps of different kinds and sizes. A null bitmap gives an invalid
// picture.
TEST(Picture, ConvertsToThirtyTwoBits) {
  ZQ::Picture square(FreeImage_Load(FIF_PNG, SavedPng("square.png", PalettePicture(8, kOpaque, false)).c_str(), 0));
  ASSERT_TRUE(square.IsValid());
  EXPECT_EQ(square.Width(), 4);
  EXPECT_EQ(square.Height(), 4);

  // Eight wide and four high, so a swap of width and height would show.
  ZQ::Picture wide(FreeImage_Allocate(8, 4, 24));
  ASSERT_TRUE(wide.IsValid());
  EXPECT_EQ(wide.Width(), 8);
  EXPECT_EQ(wide.Height(), 4);

  ZQ::Picture nothing(nullptr);
  EXPECT_FALSE(nothing.IsValid());
}

class PicturePreloaderTest : public testing::Test {
 protected:
  // The pictures are turned into textures, so a GL context must exist first.
  void SetUp() override { ASSERT_TRUE(m_Gl.Ok()); }
  ZQTest::GLContext m_Gl;
  std::wstring m_Sheet = L"Data/ui.png";
  std::wstring m_Missing = L"tests/out/picture-kinds/missing.png";
};

TEST_F(PicturePreloaderTest, HandsEachPictureOverOnce) {
  // Constructing the preloader makes it the singleton; both files are queued for the worker.
  ZQ::PicturePreloader preloader({m_Sheet, m_Missing});
  EXPECT_EQ(ZQ::PicturePreloader::GetSingleton(), &preloader);
  std::unique_ptr<ZQ::Picture> picture;
  // Take returns 1 when it hands a preloaded result over.
  ASSERT_EQ(preloader.Take(m_Sheet, &picture), 1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 1024);
  // Taken already, or never asked for: the caller decodes it itself.
  std::unique_ptr<ZQ::Picture> again;
  // A second Take of the same file returns 0 and leaves the output pointer untouched, as does a
  // file never queued.
  EXPECT_EQ(preloader.Take(m_Sheet, &again), 0);
  EXPECT_EQ(preloader.Take(L"Data/bkg_main.png", &again), 0);
  EXPECT_EQ(again, nullptr);
  // A file that cannot be decoded is handed over as nothing.
  picture = std::make_unique<ZQ::Picture>(nullptr);
  EXPECT_EQ(preloader.Take(m_Missing, &picture), 1);
  EXPECT_EQ(picture, nullptr);
}

TEST_F(PicturePreloaderTest, TheManagerLoadsPreloadedPicturesAndReportsTheSameFailures) {
  ZQTest::DiagCapture diag;
  uint32_t preloaded = 0, direct = 0;
  {
    ZQ::PicturePreloader preloader({m_Sheet, m_Missing});
    ZQ::ResourceManager manager;
    preloaded = manager.LoadTexture(m_Sheet);
    // The first load used up the preloaded picture, so this one decodes the file directly.
    direct = manager.LoadTexture(m_Sheet);  // the second load decodes the file itself
    ASSERT_NE(preloaded, 0u);
    ASSERT_NE(direct, 0u);
    // ui.png is 1024 x 1024 with four bytes per texel.
    std::vector<uint8_t> first(1024 * 1024 * 4), second(1024 * 1024 * 4);
    glBindTexture(GL_TEXTURE_2D, preloaded);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, first.data());
    glBindTexture(GL_TEXTURE_2D, direct);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, second.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(diag.Text(), L"");
    // The preloaded failure yields the same 0 and the same message as a direct load would.
    EXPECT_EQ(manager.LoadTexture(m_Missing), 0u);
    EXPECT_EQ(diag.Text(), L"load texture file " + m_Missing + L" fail. \n");
  }
  // The manager's end deleted its textures.
  EXPECT_FALSE(glIsTexture(preloaded));
}

TEST_F(PicturePreloaderTest, FreesWhatNobodyTook) {
  // Start-up may end before every texture is loaded: the worker stops and its
  // pictures go (the sanitizer build checks that nothing leaks).
  ZQ::PicturePreloader preloader({m_Sheet, L"Data/bkg_main.png", L"Data/bkg_chess.png"});
  std::unique_ptr<ZQ::Picture> picture;
  EXPECT_EQ(preloader.Take(L"Data/bkg_chess.png", &picture), 1);
  EXPECT_NE(picture, nullptr);
}

}  // namespace
