// The hex file reader and the putting of blocks into it, on arbitrary
// files. The input's first bytes choose up to four blocks; the rest is the
// file. A file that is accepted must come back byte for byte when no block
// is put (an end-of-file record added when it had none); with the blocks
// put, the result must be accepted again, hold each block's bytes in every
// record at their addresses, and hold every other byte where it was; the
// file rendered by moving its text out must be the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/oracle.h"
#include "hexfile/hex_file.h"

namespace quorvane::fuzz {
namespace {

struct Block {
  std::uint32_t address;
  std::vector<std::uint8_t> bytes;
};

// Takes the blocks off the front of `input`: a count (0 to 4), then for
// each block two address bytes, a length byte (1 to 16) and the values.
std::vector<Block> takeBlocks(std::string_view& input) {
  std::vector<Block> blocks;
  if (input.empty()) {
    return blocks;
  }
  const std::size_t count = static_cast<std::uint8_t>(input[0]) % 5;
  input.remove_prefix(1);
  for (std::size_t i = 0; i < count && input.size() >= 3; ++i) {
    const auto byte = [&](std::size_t at) {
      return static_cast<std::uint8_t>(input[at]);
    };
    Block block{static_cast<std::uint32_t>(byte(0) << 8 | byte(1)), {}};
    std::size_t length = byte(2) % 16 + 1;
    input.remove_prefix(3);
    length = std::min<std::size_t>(length, 0x10000 - block.address);
    for (std::size_t j = 0; j < length; ++j) {
      block.bytes.push_back(
          j < input.size() ? static_cast<std::uint8_t>(input[j]) : 0);
    }
    input.remove_prefix(std::min(length, input.size()));
    blocks.push_back(block);
  }
  return blocks;
}

int digit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  return (c | 0x20) - 'a' + 10;
}

// Every data byte of an accepted file, by address, in the order the
// records hold it: address records set a base that lasts until the next
// one of their kind, and both bases add up.
std::map<std::uint64_t, std::vector<int>> memoryOf(std::string_view file) {
  std::map<std::uint64_t, std::vector<int>> memory;
  std::uint64_t linear = 0;
  std::uint64_t segment = 0;
  for (std::string line : inputLines(file)) {
    if (line.empty()) {
      continue;
    }
    std::vector<int> bytes;
    for (std::size_t i = 1; i + 1 < line.size(); i += 2) {
      bytes.push_back(digit(line[i]) * 16 + digit(line[i + 1]));
    }
    const std::uint64_t offset = bytes[1] << 8 | bytes[2];
    const std::uint64_t value = bytes.size() > 5 ? bytes[4] << 8 | bytes[5] : 0;
    if (bytes[3] == 0) {
      for (int j = 0; j < bytes[0]; ++j) {
        memory[linear + segment + offset + j].push_back(bytes[4 + j]);
      }
    } else if (bytes[3] == 2) {
      segment = value << 4;
    } else if (bytes[3] == 4) {
      linear = value << 16;
    }
  }
  return memory;
}

// In an accepted file: a record of type 01, whatever its address.
bool isEndRecord(const std::string& line) {
  return line.size() >= 9 && line.compare(7, 2, "01") == 0;
}

// The end record the file is given when it has none.
bool isAddedEndRecord(const std::string& line) {
  return line == ":00000001FF" || line == ":00000001ff";
}

bool hasEndRecord(std::string_view file) {
  const std::vector<std::string> lines = inputLines(file);
  return std::any_of(lines.begin(), lines.end(), isEndRecord);
}

void checkUnchanged(const std::string& file, const std::string& rendered) {
  if (hasEndRecord(file)) {
    require(rendered == file,
            "a file with its end record comes back as it was");
    return;
  }
  // The file, a line end when its last line lacks one, the end record.
  require(rendered.compare(0, file.size(), file) == 0,
          "a file without end record is kept in front");
  std::string_view tail(rendered);
  tail.remove_prefix(file.size());
  if (!file.empty() && file.back() != '\n') {
    require(tail.substr(0, 1) == "\n" || tail.substr(0, 2) == "\r\n",
            "a last line without its end gets one");
    tail.remove_prefix(tail[0] == '\r' ? 2 : 1);
  }
  const std::vector<std::string> added = inputLines(tail);
  require(
      added.size() == 1 && isAddedEndRecord(added[0]) && (tail.back() == '\n'),
      "only the end record is added");
}

void checkBlocksPut(const std::string& file, const std::vector<Block>& blocks,
                    const std::string& rendered) {
  const auto reread = HexFile::parse(rendered, "\n");
  require(std::holds_alternative<HexFile>(reread),
          "the file with the blocks is accepted");
  require(std::get<HexFile>(reread).render() == rendered,
          "the file with the blocks comes back as it was");
  std::map<std::uint64_t, int> put;
  for (const Block& block : blocks) {
    for (std::size_t i = 0; i < block.bytes.size(); ++i) {
      put[block.address + i] = block.bytes[i];
    }
  }
  auto before = memoryOf(file);
  const auto after = memoryOf(rendered);
  for (const auto& [address, value] : put) {
    const auto found = after.find(address);
    require(found != after.end(), "every byte put is in the file");
    for (const int held : found->second) {
      require(held == value, "every record at a byte's address holds it");
    }
    before.erase(address);
  }
  for (const auto& [address, values] : after) {
    if (put.count(address) == 0) {
      const auto was = before.find(address);
      require(was != before.end() && was->second == values,
              "every other byte stays where it was");
    }
  }
  for (const auto& [address, values] : before) {
    require(after.count(address) == 1 && after.at(address) == values,
            "no other byte is lost");
  }
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace quorvane;        // NOLINT(google-build-using-namespace)
  using namespace quorvane::fuzz;  // NOLINT(google-build-using-namespace)
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<fuzz::Block> blocks = takeBlocks(input);
  const std::string file(input);
  auto parsed = HexFile::parse(file, "\n");
  if (std::holds_alternative<HexError>(parsed)) {
    return 0;
  }
  auto& hex = std::get<HexFile>(parsed);
  checkUnchanged(file, hex.render());
  for (const fuzz::Block& block : blocks) {
    hex.put(block.address, block.bytes);
  }
  const std::string rendered = hex.render();
  checkBlocksPut(file, blocks, rendered);
  require(std::move(hex).render() == rendered,
          "the text moved out is the file rendered");
  return 0;
}
