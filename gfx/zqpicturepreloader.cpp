#include "gfx/zqpicturepreloader.h"

#include <FreeImage.h>

#include <system_error>

#include "core/zqstartupprofile.h"
#include "core/zqtext.h"
#include "gfx/zqpicture.h"
#include "gfx/zqresourcemanager.h"

namespace ZQ {

PicturePreloader::PicturePreloader(const std::vector<std::wstring>& paths, size_t roomBytes)
    : m_nRoomBytes(roomBytes) {
  // FreeImage's format plug-ins must outlive the worker.
  FreeImage_Initialise(FALSE);
  for (const std::wstring& path : paths) m_Entries.push_back(Entry{path, 0, 0, nullptr});
  try {
    m_Worker = std::thread(&PicturePreloader::Run, this);
  } catch (const std::system_error&) {
    // No thread to be had: the pictures are decoded where they are loaded.
    m_Entries.clear();
  }
}

PicturePreloader::~PicturePreloader() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bStop = 1;
  }
  if (m_Worker.joinable()) m_Worker.join();
  m_Entries.clear();
  FreeImage_DeInitialise();
}

void PicturePreloader::Run() {
  {
    // Taken before the first picture, the room lies below the pictures, and
    // the hole each one leaves runs into what the room has left.
    StartupPhase phase(m_nRoomBytes ? "heap room" : "");
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Room.Take(m_nRoomBytes);
  }
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    std::wstring path;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      if (m_bStop) return;
      path = m_Entries[i].path;
    }
    std::unique_ptr<Picture> picture = ResourceManager::OpenPicture(path);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Entries[i].picture = std::move(picture);
    m_Entries[i].done = 1;
    m_Done.notify_all();
  }
}

int PicturePreloader::Take(const std::wstring& path, std::unique_ptr<Picture>* picture) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (Entry& entry : m_Entries) {
    if (entry.path != path || entry.taken) continue;
    {
      StartupPhase phase(entry.done ? "" : "wait for " + ToUtf8(path));
      m_Done.wait(lock, [&entry] { return entry.done != 0; });
    }
    entry.taken = 1;
    *picture = std::move(entry.picture);
    m_Room.Free();
    lock.unlock();
    JoinWhenAllTaken();
    return 1;
  }
  return 0;
}

// The worker's thread has nothing left to do once every picture is handed
// over: end it then rather than at exit, so its stack goes too.
void PicturePreloader::JoinWhenAllTaken() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const Entry& entry : m_Entries) {
      if (!entry.taken) return;
    }
  }
  if (m_Worker.joinable()) m_Worker.join();
}

}  // namespace ZQ
