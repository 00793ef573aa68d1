// The Windows side of the system's errors: GetLastError's table and
// FormatMessage.
#include "console/system_error_win32.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "console/system_error.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// Codes MinGW-w64's headers do not name.
constexpr DWORD kErrorDirectoryNotSupported = 336;
constexpr DWORD kErrorDiskQuotaExceeded = 1295;

struct Entry {
  DWORD code;
  std::string_view reason;
};

// Searched by exact code, so rows may stand in any order as long as no code appears twice. A
// missing folder has its own row, ERROR_PATH_NOT_FOUND.
constexpr Entry kTable[] = {
    {ERROR_FILE_NOT_FOUND, texts::kNotFound},
    {ERROR_PATH_NOT_FOUND, texts::kReasonFolderNotFound},
    {ERROR_INVALID_DRIVE, texts::kReasonNoDrive},
    {ERROR_BAD_NETPATH, texts::kReasonNetworkPath},
    {ERROR_BAD_NET_NAME, texts::kReasonNetworkPath},
    {ERROR_DIRECTORY, texts::kReasonNotFolder},
    {ERROR_ACCESS_DENIED, texts::kReasonNoPermission},
    {ERROR_PRIVILEGE_NOT_HELD, texts::kReasonNoPermission},
    {kErrorDirectoryNotSupported, texts::kReasonIsFolder},
    {ERROR_DISK_FULL, texts::kReasonDiskFull},
    {ERROR_HANDLE_DISK_FULL, texts::kReasonDiskFull},
    {kErrorDiskQuotaExceeded, texts::kReasonQuotaExceeded},
    {ERROR_WRITE_PROTECT, texts::kReasonWriteProtected},
    {ERROR_FILENAME_EXCED_RANGE, texts::kReasonNameTooLong},
    {ERROR_BUFFER_OVERFLOW, texts::kReasonNameTooLong},
    {ERROR_INVALID_NAME, texts::kReasonInvalidName},
    {ERROR_BAD_PATHNAME, texts::kReasonInvalidName},
    {ERROR_CANT_RESOLVE_FILENAME, texts::kReasonTooManyLinks},
    {ERROR_SHARING_VIOLATION, texts::kReasonInUse},
    {ERROR_LOCK_VIOLATION, texts::kReasonInUse},
    {ERROR_USER_MAPPED_FILE, texts::kReasonInUse},
    {ERROR_DELETE_PENDING, texts::kReasonBeingDeleted},
    {ERROR_CRC, texts::kReasonIoError},
    {ERROR_READ_FAULT, texts::kReasonIoError},
    {ERROR_WRITE_FAULT, texts::kReasonIoError},
    {ERROR_IO_DEVICE, texts::kReasonIoError},
    {ERROR_NOT_READY, texts::kReasonNoDevice},
    {ERROR_TOO_MANY_OPEN_FILES, texts::kReasonTooManyOpen},
    {ERROR_FILE_TOO_LARGE, texts::kReasonFileTooLarge},
    {ERROR_NOT_ENOUGH_MEMORY, texts::kNoMemory},
    {ERROR_OUTOFMEMORY, texts::kNoMemory},
};

// `wide` in UTF-8, the console's conversion's input.
std::string utf8Of(const std::wstring& wide) {
  // Without an output buffer the call only reports the bytes needed. The length is passed
  // explicitly, so no terminator is counted: L"文件", two wide characters, gives 6.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(),
                                       static_cast<int>(wide.size()), nullptr,
                                       0, nullptr, nullptr);
  // An empty text makes the call return 0, as a failure does, and the result is then an empty
  // string.
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  // Takes the same input as the measuring call, so the bytes fill the string exactly.
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                      utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

// The path goes unused and folderMissing stays false: the code alone tells a missing folder from a
// missing file.
SystemError systemError(unsigned long code, std::string_view /*path*/) {
  SystemError error;
  error.code = code;
  error.text = utf8Of(systemErrorText(static_cast<DWORD>(code)));
  return error;
}

std::string_view tabledReason(const SystemError& error) {
  // systemError above leaves this flag false, so it matters only for an error whose flag was set
  // elsewhere.
  if (error.folderMissing) {
    return texts::kReasonFolderNotFound;
  }
  // Has to precede the search, which would find the general permission reason.
  // ERROR_PRIVILEGE_NOT_HELD keeps that general reason even when reading.
  if (error.reading && error.code == ERROR_ACCESS_DENIED) {
    return texts::kReasonNoReadPermission;
  }
  const auto* const found = std::find_if(
      std::begin(kTable), std::end(kTable),
      [&error](const Entry& entry) { return entry.code == error.code; });
  // A code without a row, such as ERROR_NOT_SUPPORTED (50), gives an empty view, and
  // systemErrorReason then uses the system's text and number.
  return found == std::end(kTable) ? std::string_view{} : found->reason;
}

}  // namespace quorvane
