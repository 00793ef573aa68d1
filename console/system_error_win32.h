// The system's own text for a Win32 error code.
#ifndef QUORVANE_CONSOLE_SYSTEM_ERROR_WIN32_H_
#define QUORVANE_CONSOLE_SYSTEM_ERROR_WIN32_H_

#include <windows.h>

#include <string>
#include <string_view>

namespace quorvane {

// FormatMessage's text for `error`, without the line end and the full stop
// it ends with: the message around it has its own. Empty when the system
// has none.
inline std::wstring systemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer != nullptr ? buffer : L"", length);
  LocalFree(buffer);
  while (!text.empty() &&
         std::wstring_view(L"\r\n .\x3002").find(text.back()) !=
             std::wstring_view::npos) {
    text.pop_back();
  }
  return text;
}

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_SYSTEM_ERROR_WIN32_H_
