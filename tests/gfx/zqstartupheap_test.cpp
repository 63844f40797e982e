// Start-up's textures in pages the worker touched: the chain the game runs,
// in a process of its own, since the heap's settings hold for the whole
// process and must come before its first thread. A texture's storage is
// stood in for by a block made as the GL driver makes it (aligned, then
// cleared); a page the test's own thread touches for the first time counts as
// a fault of that thread.
#include "core/zqstartupheap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "gfx/zqpicture.h"
#include "gfx/zqpicturepreloader.h"

namespace {

const size_t kTextureBytes = 1024 * 1024 * 4;
const size_t kRoomBytes = kTextureBytes + (512 << 10);
// Far below the thousand pages of a fresh block: what the allocator's own
// bookkeeping may touch.
const long kFewFaults = 16;

long ThreadFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Faults taken while a texture-sized block is made and cleared; the block is
// kept, as a texture keeps its storage.
long FaultsOfATexture(void** block) {
  const long before = ThreadFaults();
  if (posix_memalign(block, 64, kTextureBytes) != 0) return -1;
  std::memset(*block, 0, kTextureBytes);
  return ThreadFaults() - before;
}

TEST(StartupHeap, EachTextureAfterAPictureIsTakenLandsInTouchedPages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' allocator places blocks its own way";
#endif
  ZQ::PrepareStartupHeap();
  const std::wstring sheets[] = {L"Data/bkg_main.png", L"Data/bkg_chess.png", L"Data/ui.png"};
  ZQ::PicturePreloader preloader({sheets[0], sheets[1], sheets[2]}, kRoomBytes);
  // The window's context takes longer to make than the pictures to decode,
  // so in the game all three are decoded before the first is taken.
  std::unique_ptr<ZQ::Picture> pictures[3];
  for (int i = 3; i-- > 0;) {
    ASSERT_EQ(preloader.Take(sheets[i], &pictures[i]), 1);
    ASSERT_NE(pictures[i], nullptr);
  }
  void* textures[3] = {};
  void* between[3] = {};
  for (int i = 0; i < 3; ++i) {
    // As the resource manager does: make the picture's texture, then free
    // the picture.
    EXPECT_LT(FaultsOfATexture(&textures[i]), kFewFaults) << "texture " << i;
    pictures[i].reset();
    // Before the next upload the game builds a little of its own (the
    // opponent, the fonts), some of it in the hole just left.
    between[i] = std::malloc(200 << 10);
  }
  for (int i = 0; i < 3; ++i) {
    std::free(textures[i]);
    std::free(between[i]);
  }
}

}  // namespace
