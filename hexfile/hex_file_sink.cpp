#include "hexfile/hex_file_sink.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "hexfile/hex_file.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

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

std::string lineError(const HexError& error) {
  std::string text(texts::kHexLinePrefix);
  text.append(std::to_string(error.lineNumber))
      .append(texts::kHexLineSeparator)
      .append(problemText(error.problem))
      .push_back('\n');
  return text;
}

std::string_view storeFailureText(const HexStoreFailure& failure) {
  switch (failure.kind()) {
    case HexStoreFailure::Kind::kLocked:
      return texts::kHexLocked;
    case HexStoreFailure::Kind::kNotRegularFile:
    case HexStoreFailure::Kind::kReadOnly:
    case HexStoreFailure::Kind::kSystem:
      break;
  }
  return texts::kHexSaveFailure;
}

// A file that is no longer a valid hex file, thrown while the lock is held.
struct InvalidFile {
  HexError error;
};

}  // namespace

HexFileSink::HexFileSink(HexStore& store, Console& console, bool saveEachBlock)
    : store_(store), console_(console), saveEachBlock_(saveEachBlock) {}

bool HexFileSink::check() {
  try {
    std::optional<std::string> content = store_.read();
    if (!content) {
      return true;
    }
    const auto parsed =
        HexFile::parse(std::move(*content), store_.newFileLineEnd());
    if (const auto* error = std::get_if<HexError>(&parsed)) {
      console_.writeErr(lineError(*error));
      return false;
    }
    return true;
  } catch (const HexStoreFailure& failure) {
    std::string text(storeFailureText(failure));
    text.push_back('\n');
    console_.writeErr(text);
    return false;
  }
}

void HexFileSink::take(Block block) {
  pendingBytes_ += block.bytes.size();
  pending_.push_back(std::move(block));
  if (saveEachBlock_) {
    save();
  }
}

void HexFileSink::save() {
  if (pending_.empty()) {
    return;
  }
  try {
    store_.lock();
    std::string content;
    try {
      content = patchedFile();
    } catch (...) {
      store_.unlock();
      throw;
    }
    store_.commit(content);
  } catch (const HexStoreFailure& failure) {
    fail(storeFailureText(failure));
  } catch (const InvalidFile& invalid) {
    fail(lineError(invalid.error));
  }
  std::string line(texts::kHexSavedPrefix);
  line.append(std::to_string(pendingBytes_))
      .append(texts::kHexSavedSuffix)
      .push_back('\n');
  pending_.clear();
  pendingBytes_ = 0;
  console_.writeOut(line);
}

// The file as it is on disk now, with the gathered blocks put in.
std::string HexFileSink::patchedFile() {
  std::optional<std::string> content = store_.read();
  auto parsed = HexFile::parse(content ? std::move(*content) : std::string(),
                               store_.newFileLineEnd());
  if (const auto* error = std::get_if<HexError>(&parsed)) {
    throw InvalidFile{*error};
  }
  auto& file = std::get<HexFile>(parsed);
  for (const Block& block : pending_) {
    file.put(block.address, block.bytes);
  }
  return file.render();
}

void HexFileSink::fail(std::string_view reason) {
  std::string text(reason);
  if (text.empty() || text.back() != '\n') {
    text.push_back('\n');
  }
  console_.writeErr(text);
  throw SinkFailure("the hex file was not saved");
}

}  // namespace quorvane
