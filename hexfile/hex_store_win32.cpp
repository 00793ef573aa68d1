// The hex file on Windows: read and written as bytes, never in text mode,
// so its line ends stay as they are.
//
// The lock is FILE.lock, created only when it does not exist and held
// open, with nobody else allowed to delete it, for as long as it exists: it
// is where the new content is written, and it is renamed over FILE through
// that same handle, or deleted through it when the save fails. (Others may
// read and write it: once renamed it is FILE, which the next writer reads
// while this handle is being closed.) Windows closes every handle of a
// process however the process ends, so a lock that can be deleted has lost
// its writer: the next run deletes it and takes over, while deleting a
// live one fails with a sharing violation. Renaming through the handle
// leaves no moment in which the lock exists unheld, as closing it before a
// MoveFileExW would. That is also what clears a lock left by Ctrl+C or a
// closed console window during a save, which end the process by default:
// no console control handler, and no global state, is needed for it.
#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "console/handle_win32.h"
#include "console/wide_text_win32.h"
#include "hexfile/hex_store.h"

namespace quorvane {
namespace {

// How long a lock another copy holds is waited for: far longer than any
// save takes, short enough that a live writer that hangs is soon reported.
constexpr auto kLockWait = std::chrono::seconds(5);
// A lock being deleted refuses to be opened for the moment between its
// writer marking it and closing it, with the error an unwritable folder
// gives as well: worth a few tries only.
constexpr auto kDeletePendingWait = std::chrono::milliseconds(200);
// The writer before may not yet have closed its handle on the file it has
// just put in place, which keeps the file from being replaced meanwhile.
constexpr auto kReplaceWait = std::chrono::seconds(1);
constexpr auto kLockRetry = std::chrono::milliseconds(20);
// Room for the records a save inserts into the file read, so that its
// content is not moved and copied as it grows.
constexpr std::size_t kPieceSize = 65536;
constexpr std::size_t kInsertRoom = std::size_t{256} * 1024;
constexpr DWORD kLargestTransfer = 0x40000000;
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What the new content keeps of the file it replaces. Not read-only: a
// file that became so since the run began makes the rename fail, as it
// should, and a read-only lock could not be deleted after that.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

using Kind = HexStoreFailure::Kind;

[[noreturn]] void failWith(Kind kind, const char* what) {
  throw HexStoreFailure(kind, what);
}

[[noreturn]] void failWithError(DWORD error) {
  throw HexStoreFailure(systemError(error));
}

// The same, met opening the file to read it or reading it.
[[noreturn]] void failReading(DWORD error) {
  throw HexStoreFailure(readingError(error));
}

Handle openExisting(const std::wstring& path, DWORD access) {
  return Handle(CreateFileW(path.c_str(), access, kShareAll, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The lock, opened so that nobody else may delete it while it is open.
HANDLE createLock(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool alreadyExists(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

std::wstring fullPathOf(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length =
      GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

// Whether `path` is a name Windows keeps for a device (CON, NUL, COM1,
// also with a folder or an extension before Windows 11): those become
// \\.\NAME in full, which a file's own full path never does unless it was
// given so.
bool namesDevice(const std::wstring& path) {
  constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
  return std::wstring_view(fullPathOf(path)).substr(0, 4) == kDevicePrefix &&
         std::wstring_view(path).substr(0, 4) != kDevicePrefix &&
         std::wstring_view(path).substr(0, 4) != L"\\\\?\\";
}

// `path` in full as the system's rename takes it, for a rename through a
// handle, which reads a relative path differently on different systems.
std::wstring systemPathOf(const std::wstring& path) {
  const std::wstring full = fullPathOf(path);
  const std::wstring_view view(full);
  if (view.substr(0, 4) == L"\\\\?\\" || view.substr(0, 4) == L"\\\\.\\") {
    return L"\\??\\" + full.substr(4);
  }
  if (view.substr(0, 2) == L"\\\\") {
    return L"\\??\\UNC\\" + full.substr(2);
  }
  return L"\\??\\" + full;
}

bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = content.size() > kLargestTransfer
                            ? kLargestTransfer
                            : static_cast<DWORD>(content.size());
    DWORD written = 0;
    if (WriteFile(file, content.data(), chunk, &written, nullptr) == FALSE) {
      return false;
    }
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    content.remove_prefix(written);
  }
  return true;
}

// Reads to the end of `file`, into the room `content` has reserved as
// long as it lasts (the file may have grown since its size was taken).
bool readAll(HANDLE file, std::string& content) {
  for (;;) {
    const std::size_t filled = content.size();
    std::size_t room = content.capacity() - filled;
    if (room == 0) {
      room = kInsertRoom;
    }
    const DWORD request =
        room > kLargestTransfer ? kLargestTransfer : static_cast<DWORD>(room);
    content.resize(filled + request);
    DWORD count = 0;
    const BOOL read =
        ReadFile(file, content.data() + filled, request, &count, nullptr);
    content.resize(filled + (read != FALSE ? count : 0));
    if (read == FALSE) {
      return false;
    }
    if (count == 0) {
      return true;
    }
  }
}

bool setAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO info{};  // times left at zero stay as they are
  info.FileAttributes = attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) !=
         FALSE;
}

bool renameOnce(HANDLE file, const std::wstring& target) {
  const std::size_t nameBytes = target.size() * sizeof(wchar_t);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  FILE_RENAME_INFO info{};
  info.ReplaceIfExists = TRUE;
  info.RootDirectory = nullptr;
  info.FileNameLength = static_cast<DWORD>(nameBytes);
  std::memcpy(buffer.data(), &info, sizeof info);
  std::memcpy(buffer.data() + offsetof(FILE_RENAME_INFO, FileName),
              target.data(), nameBytes);
  return SetFileInformationByHandle(file, FileRenameInfo, buffer.data(),
                                    static_cast<DWORD>(buffer.size())) != FALSE;
}

bool renameOver(HANDLE file, const std::wstring& target) {
  const auto start = std::chrono::steady_clock::now();
  while (!renameOnce(file, target)) {
    const DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
        std::chrono::steady_clock::now() - start >= kReplaceWait) {
      SetLastError(error);
      return false;
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  return true;
}

class Win32HexStore : public HexStore {
 public:
  // Paths come from the wide command line as UTF-8, so any name opens
  // whatever the ANSI code page; the texts go back in UTF-8.
  explicit Win32HexStore(std::string path)
      : path_(std::move(path)),
        widePath_(wideFromUtf8(path_)),
        wideLockPath_(widePath_ + L".lock") {}
  ~Win32HexStore() override { Win32HexStore::unlock(); }
  Win32HexStore(const Win32HexStore&) = delete;
  Win32HexStore& operator=(const Win32HexStore&) = delete;

  // The file's handle tells what the path leads to, links followed.
  void checkWritable() override {
    if (namesDevice(widePath_)) {
      failWith(Kind::kNotRegularFile, "a device");
    }
    // Backup semantics open a folder as well, for the check to refuse it.
    const Handle file(CreateFileW(widePath_.c_str(), GENERIC_READ, kShareAll,
                                  nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
      if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        failReading(GetLastError());
      }
      return;  // the first save makes it
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
      failWith(Kind::kNotRegularFile, "not a file on a disk");
    }
    if (GetFileInformationByHandle(file.get(), &info) == FALSE) {
      failWithError(GetLastError());
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      failWith(Kind::kFolder, "a folder");
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
      failWith(Kind::kReadOnly, "read-only");
    }
    checkWriteAccess();
  }

  std::optional<std::string> read() override {
    const Handle file(openToRead());
    if (!file.valid()) {
      return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.get(), &size) == FALSE) {
      failWithError(GetLastError());
    }
    const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
    if (bytes > std::string().max_size() - kInsertRoom) {
      throw std::bad_alloc();
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(bytes) + kInsertRoom);
    if (!readAll(file.get(), content)) {
      failWithError(GetLastError());
    }
    existedAtRead_ = true;
    return content;
  }

  // 64 KiB at a time into one buffer.
  bool readPieces(const std::function<void(std::string_view)>& take) override {
    const Handle file(openToRead());
    if (!file.valid()) {
      return false;
    }
    std::vector<char> buffer(kPieceSize);
    for (;;) {
      DWORD count = 0;
      if (ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                   &count, nullptr) == FALSE) {
        failWithError(GetLastError());
      }
      if (count == 0) {
        break;
      }
      take(std::string_view(buffer.data(), count));
    }
    existedAtRead_ = true;
    return true;
  }

  bool lock() override {
    existedAtRead_.reset();
    const auto start = std::chrono::steady_clock::now();
    bool tookOver = false;
    for (;;) {
      lock_ = createLock(wideLockPath_);
      if (lock_ != INVALID_HANDLE_VALUE) {
        return tookOver;
      }
      const DWORD error = GetLastError();
      const auto waited = std::chrono::steady_clock::now() - start;
      if (alreadyExists(error)) {
        if (DeleteFileW(wideLockPath_.c_str()) != FALSE) {
          tookOver = true;  // nobody held it open: its writer is gone
          continue;
        }
        if (waited >= kLockWait) {
          failWith(Kind::kLocked, "the lock is held");
        }
      } else if (error != ERROR_ACCESS_DENIED || waited >= kDeletePendingWait) {
        failWithError(error);
      }
      std::this_thread::sleep_for(kLockRetry);
    }
  }

  void commit(std::string_view content) override {
    if (!replaceWith(content)) {
      const DWORD error = GetLastError();
      discardLock();
      failWithError(error);
    }
    // The content is on the disk already; on a file system that logs its
    // changes this also carries the rename there. The file is in place
    // either way, so a failure here fails nothing.
    static_cast<void>(FlushFileBuffers(lock_));
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
  }

  void unlock() noexcept override {
    if (lock_ != INVALID_HANDLE_VALUE) {
      discardLock();
    }
  }

  [[nodiscard]] std::string lockPath() const override {
    return path_ + ".lock";
  }

  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\r\n";
  }

 private:
  // The file opened to be read, or an invalid handle when there is none;
  // anything but a file on a disk is refused unread.
  // The handle is the caller's to close.
  HANDLE openToRead() {
    if (namesDevice(widePath_)) {
      failWith(Kind::kNotRegularFile, "a device");
    }
    HANDLE file =
        CreateFileW(widePath_.c_str(), GENERIC_READ, kShareAll, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) {
        existedAtRead_ = false;
        return file;
      }
      // A folder does not open as a file: said as what it is.
      const DWORD attributes = GetFileAttributesW(widePath_.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES &&
          (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        failWith(Kind::kFolder, "a folder");
      }
      failReading(error);
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
      CloseHandle(file);
      failWith(Kind::kNotRegularFile, "not a file on a disk");
    }
    return file;
  }

  void checkWriteAccess() const {
    const Handle writable = openExisting(widePath_, GENERIC_WRITE);
    if (!writable.valid()) {
      if (GetLastError() == ERROR_ACCESS_DENIED) {
        failWith(Kind::kReadOnly, "no write access");
      }
      failWithError(GetLastError());
    }
  }

  // The new content in the lock, on the disk, with the file's attributes,
  // then in the file's place. False, with the error set, when any of it
  // fails.
  bool replaceWith(std::string_view content) {
    DWORD attributes = GetFileAttributesW(widePath_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      // A file that was read a moment ago cannot be missing now: another
      // program deleted it, and the save is not to make it anew.
      if (GetLastError() != ERROR_FILE_NOT_FOUND ||
          existedAtRead_.value_or(false)) {
        return false;
      }
      attributes = FILE_ATTRIBUTE_ARCHIVE;
    }
    attributes &= kKeptAttributes;
    return setAttributes(
               lock_, attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL) &&
           writeAll(lock_, content) && FlushFileBuffers(lock_) != FALSE &&
           renameOver(lock_, systemPathOf(widePath_));
  }

  // Deletes the lock through its own handle, so that no other run can
  // take it for a stale one in between.
  void discardLock() noexcept {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    const bool marked =
        SetFileInformationByHandle(lock_, FileDispositionInfo, &disposition,
                                   sizeof disposition) != FALSE;
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
    if (!marked) {
      DeleteFileW(wideLockPath_.c_str());
    }
  }

  std::string path_;
  std::wstring widePath_;
  std::wstring wideLockPath_;
  HANDLE lock_ = INVALID_HANDLE_VALUE;
  // Whether the last read under this lock found a file.
  std::optional<bool> existedAtRead_;
};

}  // namespace

std::unique_ptr<HexStore> makeHexStore(const std::string& path) {
  return std::make_unique<Win32HexStore>(path);
}

}  // namespace quorvane
