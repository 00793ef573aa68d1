// A Win32 file handle that closes itself when it goes.
#ifndef QUORVANE_CONSOLE_HANDLE_WIN32_H_
#define QUORVANE_CONSOLE_HANDLE_WIN32_H_

#include <windows.h>

namespace quorvane {

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) {
      CloseHandle(handle_);
    }
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  [[nodiscard]] HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_HANDLE_WIN32_H_
