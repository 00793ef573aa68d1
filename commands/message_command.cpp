#include "commands/message_command.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/character_map.h"
#include "commands/code_points.h"
#include "commands/message_input.h"
#include "commands/message_options.h"
#include "commands/named_file.h"
#include "commands/same_files.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "fonts/utf8.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// Each number's text as --as asks for it, made once: a long message
// repeats the same few hundred.
std::vector<std::string> valueTexts(MessageValue value) {
  std::vector<std::string> all(kLastCharacterNumber + 1);
  for (int number = kFirstCharacterNumber; number <= kLastCharacterNumber;
       ++number) {
    std::string& text = all[static_cast<std::size_t>(number)];
    switch (value) {
      case MessageValue::kNumber:
        text = std::to_string(number);
        break;
      case MessageValue::kSlot:
        text = std::to_string(slotOf(number));
        break;
      case MessageValue::kAddress:
        text = slotAddressText(slotOf(number));
        break;
    }
  }
  return all;
}

// A message line's text inside a C comment: nothing in it may end the
// comment or open another one.
std::string commentText(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    text.push_back(line[i]);
    const bool pair =
        i + 1 < line.size() && ((line[i] == '*' && line[i + 1] == '/') ||
                                (line[i] == '/' && line[i + 1] == '*'));
    if (pair) {
      text.push_back(' ');
    }
  }
  return text;
}

const char kCHead[] =
    "/* Made by quorvane message: one array a message line. */\n"
    "#include <stdint.h>\n"
    "\n"
    "#if defined(__GNUC__)\n"
    "#define QUORVANE_MAYBE_UNUSED __attribute__((unused))\n"
    "#else\n"
    "#define QUORVANE_MAYBE_UNUSED\n"
    "#endif\n";

// message_N: its text in a comment, the array, and its length beside it.
// An empty line's array holds one 0, for C has no empty array.
std::string cLine(Console& console, std::size_t at, std::string_view text,
                  const std::string& values, std::size_t count) {
  const std::string name = "message_" + std::to_string(at);
  std::string out("\n/* ");
  out.append(console.systemText(commentText(text)))
      .append(" */\n#define MESSAGE_")
      .append(std::to_string(at))
      .append("_LENGTH ")
      .append(std::to_string(count))
      .append("u\nstatic const uint16_t ")
      .append(name)
      .append(count == 0 ? "[1]" : "[]")
      .append(" QUORVANE_MAYBE_UNUSED = {")
      .append(count == 0 ? "0" : values)
      .append("};\n");
  return out;
}

// Each message line's numbers as the line is read: written out as they
// come, or, for --format c, gathered with the line's text, which the
// array's comment and length come before.
class MessageWriter : public MessageSink {
 public:
  MessageWriter(const MessageOptions& options, const MessageMap& map,
                Console& console)
      : options_(options),
        map_(map),
        console_(console),
        valueText_(valueTexts(options.value)),
        separator_(options.cSource ? ", " : " ") {}

  void character(std::size_t line, std::size_t column,
                 char32_t character) override {
    std::optional<int> number = map_.numberOf(character);
    if (!number) {
      ++missing_;
      sayCharacter(console_, line, column, character, texts::kMessageNotInMap);
      number = options_.missing;
    }
    if (options_.cSource) {
      text_.append(utf8Of(character));
    }
    if (number) {
      if (count_++ != 0) {
        values_.append(separator_);
      }
      values_.append(valueText_[static_cast<std::size_t>(*number)]);
      if (!options_.cSource && values_.size() >= kOutPiece) {
        start();
        console_.writeOut(values_);
        values_.clear();
      }
    }
  }

  void lineEnd(std::size_t line) override {
    start();
    if (options_.cSource) {
      console_.writeOut(cLine(console_, line, text_, values_, count_));
      text_.clear();
    } else {
      values_.push_back('\n');
      console_.writeOut(values_);
    }
    values_.clear();
    count_ = 0;
  }

  // The C file's head, once, before its first array: not before the
  // message could be read at all.
  void start() {
    if (options_.cSource && !started_) {
      console_.writeOut(kCHead);
    }
    started_ = true;
  }

  [[nodiscard]] std::size_t missing() const { return missing_; }

 private:
  static constexpr std::size_t kOutPiece = 65536;

  const MessageOptions& options_;
  const MessageMap& map_;
  Console& console_;
  const std::vector<std::string> valueText_;
  const std::string_view separator_;
  std::string text_;    // the line's text, for --format c
  std::string values_;  // not yet written
  std::size_t count_ = 0;
  std::size_t missing_ = 0;
  bool started_ = false;
};

// The inputs that "-" makes standard input, which can be read only once.
std::vector<NamedPath> standardInputs(const MessageOptions& options) {
  std::vector<NamedPath> inputs;
  std::transform(options.maps.begin(), options.maps.end(),
                 std::back_inserter(inputs), [](const std::string& map) {
                   return NamedPath{"--map", map};
                 });
  if (options.source.file) {
    inputs.push_back({"--from", *options.source.file});
  }
  return inputs;
}

int runMessage(const MessageOptions& options, Console& console,
               Platform& platform) {
  if (refuseSharedStandardInput(console, standardInputs(options))) {
    return 2;
  }
  const MessageMap map = loadMessageMaps(console, platform, options.maps);
  MessageWriter writer(options, map, console);
  readMessage(console, platform, options.source, writer);
  writer.start();
  console.flush();
  if (writer.missing() != 0) {
    sayCount(console, writer.missing(), texts::kMessageMissingCountSuffix);
  }
  return writer.missing() != 0 && !options.missing ? 1 : 0;
}

}  // namespace

int runMessageCommand(const std::vector<std::string_view>& arguments,
                      Console& console, Platform& platform) {
  const auto parsed = parseMessageOptions(arguments);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
    return showCommandUsageError(console, messageCommandHelp(), *problem);
  }
  return statusOfReadingRun(console, [&] {
    return runMessage(std::get<MessageOptions>(parsed), console, platform);
  });
}

}  // namespace quorvane
