// The font file as Windows opens it: its UTF-8 name widened, so that any
// name opens whatever the code page; a device or a folder refused before
// any read.
#include <windows.h>

#include <string>

#include "console/handle_win32.h"
#include "fonts/font.h"
#include "fonts/font_failures.h"

namespace quorvane {
namespace {

// The system's `error`, met opening the font to read it or reading it.
[[noreturn]] void failWithError(DWORD error) {
  throw systemFailure(readingError(error));
}

std::wstring widePath(const std::string& utf8) {
  // MultiByteToWideChar fails on a length of zero, which would be reported below as an invalid
  // name.
  if (utf8.empty()) {
    failWithError(ERROR_FILE_NOT_FOUND);
  }
  // The first call only measures. With MB_ERR_INVALID_CHARS malformed UTF-8 gives 0 instead of
  // replacement characters, which could name a different file. The length passed leaves out the
  // NUL, so `size` does too.
  const int size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0) {
    failWithError(ERROR_INVALID_NAME);
  }
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                      static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string readWhole(HANDLE file, std::size_t expected) {
  std::string bytes;
  // `expected` only saves reallocations; the loop goes on until a read returns no bytes.
  bytes.reserve(expected);
  char buffer[1U << 16U];
  for (;;) {
    DWORD got = 0;
    if (ReadFile(file, buffer, sizeof buffer, &got, nullptr) == FALSE) {
      failWithError(GetLastError());
    }
    if (got == 0) {
      return bytes;
    }
    // The file may have grown since its size was taken, so the limit is checked again before each
    // append.
    if (bytes.size() + got > kFontFileLimit) {
      throw fileTooLarge();
    }
    bytes.append(buffer, got);
  }
}

}  // namespace

std::unique_ptr<Font> openFont(const std::string& path,
                               OutlinePixels outlines) {
  const std::wstring wide = widePath(path);
  // Asked before opening, because CreateFileW without backup semantics refuses a folder with
  // "access denied", which would hide the real reason. When the attributes cannot be had,
  // CreateFileW below reports the error; INVALID_FILE_ATTRIBUTES has every bit set, so it must be
  // ruled out before the folder bit is tested.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw isFolder();
  }
  const Handle file(
      CreateFileW(wide.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    failWithError(GetLastError());
  }
  // Names such as NUL open successfully but are not disk files.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    throw notRegularFile();
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.get(), &size) == FALSE) {
    failWithError(GetLastError());
  }
  if (static_cast<unsigned long long>(size.QuadPart) > kFontFileLimit) {
    throw fileTooLarge();
  }
  return readFontBytes(
      readWhole(file.get(), static_cast<std::size_t>(size.QuadPart)), outlines);
}

}  // namespace quorvane
