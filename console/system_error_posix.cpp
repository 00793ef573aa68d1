// The POSIX side of the system's errors: errno's table and strerror.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>

#include "console/system_error.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

struct Entry {
  int code;
  std::string_view reason;
};

// Codes may share a reason, as EACCES and EPERM do, but a code needs a single row, since the
// search stops at its first match.
constexpr Entry kTable[] = {
    {ENOENT, texts::kNotFound},
    {ENOTDIR, texts::kReasonNotFolder},
    {EACCES, texts::kReasonNoPermission},
    {EPERM, texts::kReasonNoPermission},
    {EISDIR, texts::kReasonIsFolder},
    {ENOSPC, texts::kReasonDiskFull},
    {EDQUOT, texts::kReasonQuotaExceeded},
    {EROFS, texts::kReasonReadOnlyFileSystem},
    {ENAMETOOLONG, texts::kReasonNameTooLong},
    {ELOOP, texts::kReasonTooManyLinks},
    {ETXTBSY, texts::kReasonInUse},
    {EBUSY, texts::kReasonInUse},
    {EIO, texts::kReasonIoError},
    {EMFILE, texts::kReasonTooManyOpen},
    {ENFILE, texts::kReasonTooManyOpen},
    {EFBIG, texts::kReasonFileTooLarge},
    {EOVERFLOW, texts::kReasonFileTooLarge},
    {ENXIO, texts::kReasonNoDevice},
    {ENODEV, texts::kReasonNoDevice},
    {ENOMEM, texts::kNoMemory},
};

// Whether the folder part of `path` (all before its last slash) is
// missing: not there, or not a folder.
bool folderOfPathMissing(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A bare name such as "p" has no folder part and "/p" lies in the root, so neither needs a look
  // at the disk; an empty path ends here too.
  if (slash == std::string_view::npos || slash == 0) {
    return false;
  }
  const std::string folder(path.substr(0, slash));
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    // Other failures, such as EACCES on a parent folder, do not prove the folder missing, so the
    // file stays the one reported.
    return errno == ENOENT || errno == ENOTDIR;
  }
  return !S_ISDIR(status.st_mode);
}

}  // namespace

SystemError systemError(unsigned long code, std::string_view path) {
  SystemError error;
  error.code = code;
  error.text = std::strerror(static_cast<int>(code));
  // The code is tested first, so stat runs for ENOENT alone; for "a/b.txt" it looks at "a".
  error.folderMissing = code == ENOENT && folderOfPathMissing(path);
  return error;
}

std::string_view tabledReason(const SystemError& error) {
  if (error.folderMissing) {
    return texts::kReasonFolderNotFound;
  }
  // Has to come before the table, whose rows for both codes give the general permission reason.
  if (error.reading && (error.code == EACCES || error.code == EPERM)) {
    return texts::kReasonNoReadPermission;
  }
  const auto* const found = std::find_if(
      std::begin(kTable), std::end(kTable), [&error](const Entry& entry) {
        return static_cast<unsigned long>(entry.code) == error.code;
      });
  // An empty view sends systemErrorReason to its generic sentence.
  return found == std::end(kTable) ? std::string_view{} : found->reason;
}

}  // namespace quorvane
