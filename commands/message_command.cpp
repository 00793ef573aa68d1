#include "commands/message_command.h"

#include <new>
#include <string>
#include <variant>
#include <vector>

#include "commands/character_map.h"
#include "commands/message_input.h"
#include "commands/message_options.h"
#include "commands/named_file.h"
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

int runMessage(const MessageOptions& options, Console& console,
               Platform& platform) {
  const MessageMap map = loadMessageMap(console, platform, options.map);
  const std::string message = loadMessage(console, platform, options.source);
  if (options.cSource) {
    console.writeOut(kCHead);
  }
  const std::string_view separator = options.cSource ? ", " : " ";
  std::size_t missing = 0;
  std::string_view rest = message;
  std::string_view line;
  const std::vector<std::string> valueText = valueTexts(options.value);
  std::string values;
  for (std::size_t at = 1; takeLine(rest, line); ++at) {
    values.clear();
    std::size_t count = 0;
    // Checked whole before the run started.
    const std::vector<char32_t> characters = *decodeUtf8(line);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      std::optional<int> number = map.numberOf(characters[i]);
      if (!number) {
        ++missing;
        sayCharacter(console, at, i + 1, characters[i],
                     texts::kMessageNotInMap);
        number = options.missing;
      }
      if (number) {
        if (count++ != 0) {
          values.append(separator);
        }
        values.append(valueText[static_cast<std::size_t>(*number)]);
      }
    }
    if (options.cSource) {
      console.writeOut(cLine(console, at, line, values, count));
    } else {
      values.push_back('\n');
      console.writeOut(values);
    }
  }
  console.flush();
  if (missing != 0) {
    sayCount(console, missing, texts::kMessageMissingCountSuffix);
  }
  return missing != 0 && !options.missing ? 1 : 0;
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
