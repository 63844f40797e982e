/*
 * Each callback owns at most one handler: SetHandler deletes the one it replaces, and the
 * destructor deletes the last.
 */
#include "ui/zquievent.h"

namespace ZQ {
namespace UIEvent {

Handler::~Handler() = default;

Callback::Callback() : m_pHandler(nullptr) {}

Callback::~Callback() { delete m_pHandler; }

void Callback::SetHandler(Handler* handler) {
  // Setting the same handler again must not delete the one being kept.
  if (handler == m_pHandler) return;
  delete m_pHandler;
  m_pHandler = handler;
}

int Callback::Invoke() { return m_pHandler ? m_pHandler->Invoke() : 0; }

}  // namespace UIEvent
}  // namespace ZQ
