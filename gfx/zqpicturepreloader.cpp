#include "gfx/zqpicturepreloader.h"

#include <FreeImage.h>

#include "gfx/zqpicture.h"
#include "gfx/zqresourcemanager.h"

namespace ZQ {

PicturePreloader::PicturePreloader(const std::vector<std::wstring>& paths) {
  // FreeImage's format plug-ins must outlive the workers.
  FreeImage_Initialise(FALSE);
  for (const std::wstring& path : paths) m_Entries.push_back(Entry{path, 0, 0, nullptr});
  // One thread a picture: on a busy machine each gets its own share of the
  // processors, and none waits for another to finish.
  for (size_t i = 0; i < m_Entries.size(); ++i) m_Workers.emplace_back(&PicturePreloader::Decode, this, i);
}

PicturePreloader::~PicturePreloader() {
  for (std::thread& worker : m_Workers) worker.join();
  m_Entries.clear();
  FreeImage_DeInitialise();
}

void PicturePreloader::Decode(size_t index) {
  // The entries never move once the workers run; only their results need the lock.
  std::unique_ptr<Picture> picture = ResourceManager::OpenPicture(m_Entries[index].path);
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Entries[index].picture = std::move(picture);
  m_Entries[index].done = 1;
  m_Done.notify_all();
}

int PicturePreloader::Take(const std::wstring& path, std::unique_ptr<Picture>* picture) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (Entry& entry : m_Entries) {
    if (entry.path != path || entry.taken) continue;
    m_Done.wait(lock, [&entry] { return entry.done != 0; });
    entry.taken = 1;
    *picture = std::move(entry.picture);
    return 1;
  }
  return 0;
}

}  // namespace ZQ
