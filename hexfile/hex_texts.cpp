/*
 * Turns failures around the hex file into the text a user reads. One path picks a fixed text by
 * the kind of a store failure and, for kSystem alone, hands the error's code to systemErrorReason.
 * The other joins a path, a line number and the text of the record's problem into one message.
 */
#include "hexfile/hex_texts.h"

#include "texts/texts.h"

namespace quorvane {
namespace {

// The last enumerator breaks to the return after the switch, so that every path gives a text. With
// no default, a compiler can warn when a new enumerator has no case here.
std::string_view problemText(HexProblem problem) {
  switch (problem) {
    case HexProblem::kNoColon:
      return texts::kHexNoColon;
    case HexProblem::kNotHexDigit:
      return texts::kHexNotHexDigit;
    case HexProblem::kOddDigitCount:
      return texts::kHexOddDigitCount;
    case HexProblem::kLengthMismatch:
      return texts::kHexLengthMismatch;
    case HexProblem::kBadChecksum:
      return texts::kHexBadChecksum;
    case HexProblem::kUnknownType:
      return texts::kHexUnknownType;
    case HexProblem::kLengthForType:
      return texts::kHexLengthForType;
    case HexProblem::kAfterEndOfFile:
      break;
  }
  return texts::kHexAfterEndOfFile;
}

}  // namespace

std::string storeFailureReason(Console& console,
                               const HexStoreFailure& failure) {
  switch (failure.kind()) {
    case HexStoreFailure::Kind::kFolder:
      return std::string(texts::kReasonIsFolder);
    case HexStoreFailure::Kind::kNotRegularFile:
      return std::string(texts::kHexNotRegularFile);
    case HexStoreFailure::Kind::kReadOnly:
      return std::string(texts::kHexReadOnly);
    case HexStoreFailure::Kind::kLocked:
      return std::string(texts::kHexBeingWritten);
    case HexStoreFailure::Kind::kSystem:
      break;
  }
  return systemErrorReason(console, failure.systemError());
}

std::string hexLineErrorText(Console& console, std::string_view path,
                             const HexError& error) {
  std::string text(texts::kHexFilePrefix);
  text.append(console.systemText(path))
      .append(texts::kHexLineAt)
      .append(std::to_string(error.lineNumber))
      .append(texts::kHexLineSeparator)
      .append(problemText(error.problem));
  return text;
}

}  // namespace quorvane
