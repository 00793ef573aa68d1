#include "hexfile/hex_file_sink.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "console/say.h"
#include "hexfile/hex_texts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// A file that is no longer a valid hex file, thrown while the lock is held.
struct InvalidFile {
  HexError error;
};

// Releases the store's lock on the way out, unless the commit took over.
class HeldLock {
 public:
  explicit HeldLock(HexStore& store) : store_(&store) {}
  ~HeldLock() {
    if (store_ != nullptr) {
      store_->unlock();
    }
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  HexStore& handOver() {
    HexStore& store = *store_;
    store_ = nullptr;
    return store;
  }

 private:
  HexStore* store_;
};

}  // namespace

HexFileSink::HexFileSink(HexStore& store, Console& console, std::string path,
                         bool saveEachBlock)
    : store_(store),
      console_(console),
      path_(std::move(path)),
      saveEachBlock_(saveEachBlock) {}

bool HexFileSink::check() {
  try {
    store_.checkWritable();
    std::optional<std::string> content;
    {
      const bool stale = store_.lock();
      HeldLock held(store_);
      if (stale) {
        sayStaleLockCleared();
      }
      content = store_.read();
    }
    if (!content) {
      return true;
    }
    const auto parsed =
        HexFile::parse(std::move(*content), store_.newFileLineEnd());
    if (const auto* error = std::get_if<HexError>(&parsed)) {
      say(lineError(*error));
      return false;
    }
    return true;
  } catch (const HexStoreFailure& failure) {
    sayBuilt([&] { return cannotUse(failure); });
    return false;
  } catch (const std::bad_alloc&) {
    sayOutOfMemory();
    return false;
  }
}

void HexFileSink::take(Block block) {
  try {
    pending_.push_back(std::move(block));
  } catch (const std::bad_alloc&) {
    failOutOfMemory();
  }
  pendingBytes_ += pending_.back().bytes.size();
  if (saveEachBlock_) {
    save();
  }
}

void HexFileSink::save() {
  if (pending_.empty()) {
    return;
  }
  try {
    const bool stale = store_.lock();
    // Released when anything before the commit fails; the commit releases
    // it itself.
    HeldLock held(store_);
    if (stale) {
      sayStaleLockCleared();
    }
    const std::string content = patchedFile();
    held.handOver().commit(content);
  } catch (const HexStoreFailure& failure) {
    failBuilt([&] { return saveFailure(failure); });
  } catch (const InvalidFile& invalid) {
    failBuilt([&] { return lineError(invalid.error); });
  } catch (const std::bad_alloc&) {
    failOutOfMemory();
  }
  std::string line(texts::kHexSavedPrefix);
  line.append(std::to_string(pendingBytes_))
      .append(texts::kHexSavedSuffix)
      .push_back('\n');
  pending_.clear();
  pendingBytes_ = 0;
  if (savesOnErrorStream_) {
    console_.writeErr(line);
  } else {
    console_.writeOut(line);
  }
}

// The lock just taken was one left by a writer that no longer runs.
void HexFileSink::sayStaleLockCleared() {
  std::string text(texts::kHexStaleLockPrefix);
  text.append(shownPath(store_.lockPath())).append(texts::kHexStaleLockSuffix);
  say(std::move(text));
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
  // Moved out: the new content takes the place of the text read, not a
  // second copy of it beside it.
  return std::move(file).render();
}

void HexFileSink::say(std::string text) {
  text.push_back('\n');
  console_.writeErr(text);
}

// Says the text `build` makes; should memory run out making or saying
// it, says that instead, as far as it can.
template <typename Build>
void HexFileSink::sayBuilt(const Build& build) {
  try {
    say(build());
  } catch (const std::bad_alloc&) {
    sayOutOfMemory();
  }
}

template <typename Build>
void HexFileSink::failBuilt(const Build& build) {
  sayBuilt(build);
  throw SinkFailure("the hex file was not saved");
}

void HexFileSink::sayOutOfMemory() {
  try {
    say(std::string(texts::kHexOutOfMemory));
  } catch (const std::bad_alloc&) {
    // Nothing is left to say it with; the exit status still tells.
  }
}

void HexFileSink::failOutOfMemory() {
  sayOutOfMemory();
  throw SinkFailure("out of memory");
}

std::string HexFileSink::shownPath(std::string_view path) {
  return console_.systemText(path);
}

std::string HexFileSink::cannotUse(const HexStoreFailure& failure) {
  return refusalText(console_, texts::kHexCannotUsePrefix, path_,
                     storeFailureReason(console_, failure));
}

std::string HexFileSink::saveFailure(const HexStoreFailure& failure) {
  std::string text(texts::kHexSaveFailurePrefix);
  text.append(shownPath(path_))
      .append(texts::kHexSaveFailureSeparator)
      .append(storeFailureReason(console_, failure));
  return text;
}

std::string HexFileSink::lineError(const HexError& error) {
  return hexLineErrorText(console_, path_, error);
}

}  // namespace quorvane
