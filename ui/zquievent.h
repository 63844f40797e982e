// Click handlers: a widget owns one Callback, the callback owns one Handler,
// and a HandlerClass<T> binds an object of class T to one of its member
// functions. A click calls the bound member function directly, on the thread
// that delivered the pointer event; there are no event names and no queue.
//
// Usage, right after creating a widget:
//   button->m_OnClick.SetHandler(MakeHandler(this, &MyScreen::OnOk));
#pragma once

namespace ZQ {
namespace UIEvent {

class Handler {
 public:
  Handler() = default;
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
  virtual ~Handler();

  virtual int Invoke() = 0;
};

template <typename T>
class HandlerClass : public Handler {
 public:
  // Every bound member function takes one pointer, always null, and ignores it.
  using Method = int (T::*)(void*);

  HandlerClass(T* object, Method method) : m_pObject(object), m_pMethod(method) {}

  int Invoke() override { return (m_pObject->*m_pMethod)(nullptr); }

 private:
  T* m_pObject;  // not owned: the screen outlives the widgets it creates
  Method m_pMethod;
};

template <typename T>
struct Identity {
  using Type = T;
};

// A new handler on the heap; the Callback it is attached to owns it. T is
// taken from the object alone, so a member function of a base class binds too.
template <typename T>
Handler* MakeHandler(T* object, int (Identity<T>::Type::*method)(void*)) {
  return new HandlerClass<T>(object, method);
}

class Callback {
 public:
  Callback();
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  // Deletes the attached handler.
  virtual ~Callback();

  // Takes ownership of handler; a handler attached earlier is deleted.
  void SetHandler(Handler* handler);
  // The handler's result, or 0 (and nothing happens) without a handler.
  virtual int Invoke();

 private:
  Handler* m_pHandler;
};

}  // namespace UIEvent

using UIEvent::MakeHandler;

}  // namespace ZQ
