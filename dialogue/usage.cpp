/*
 * Turns a table of options into text: the rows of the help, the sentence of a usage error and the
 * suggestion for a mistyped name. A fault travels as a UsageProblem; unknownOption builds one from
 * a raw argument and asks closestName for the suggestion, and usageReason later looks the option
 * up in the same table to say what its value must be. Nothing here writes output or keeps state:
 * the console only converts what the user typed.
 */
#include "dialogue/usage.h"

#include <algorithm>
#include <iterator>

#include "texts/texts.h"

namespace quorvane {
namespace {

// Where the help of an option starts in its row.
constexpr std::size_t kHelpColumn = 21;
constexpr std::size_t kMostEdits = 2;

// Edits from `a` to `b`: letters added, dropped or changed, and two
// neighbours swapped (optimal string alignment).
std::size_t editDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of `a` and the first j of `b`. The extra
  // row and column stand for an empty beginning, reached by dropping or adding every letter.
  std::vector<std::vector<std::size_t>> d(
      a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) {
    d[i][0] = i;
  }
  for (std::size_t j = 0; j <= b.size(); ++j) {
    d[0][j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // A swap costs one edit on top of the distance before both letters: for "--frist" and
      // "--first", "ri" against "ir" gives 0 + 1 instead of two changes. The bounds keep the
      // unsigned indexes from wrapping.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The only name that `pick` accepts, or empty.
template <typename Pick>
std::string_view onlyOne(const std::vector<std::string_view>& known,
                         Pick pick) {
  std::string_view found;
  for (const std::string_view name : known) {
    if (pick(name)) {
      // A second match makes the choice ambiguous, so there is no answer rather than the first
      // one. An empty `found` means no match yet, which relies on the names not being empty.
      if (!found.empty()) {
        return {};
      }
      found = name;
    }
  }
  return found;
}

std::string_view namePart(std::string_view argument) {
  // Without '=' find gives npos and substr keeps the whole argument. The result is a view into
  // `argument` and must not outlive it.
  return argument.substr(0, argument.find('='));
}

// What the option's value must be, with a space before it when it starts
// with a Latin letter or digit, as between Chinese and Latin words.
std::string valueWords(const OptionHelp* row) {
  // No row means that the argument is not an option of the table, such as a stray operand, and
  // there is nothing to say of its value.
  if (row == nullptr) {
    return {};
  }
  std::string words =
      row->takes.empty() ? choicesOf(row->value) : std::string(row->takes);
  // A byte from 0x80 up starts a GBK character and needs no space. The cast matters where char is
  // signed, because such bytes would compare as negative.
  if (words.empty() || static_cast<unsigned char>(words.front()) >= 0x80) {
    return words;
  }
  // Built anew rather than inserted at the front, which GCC 12 under the
  // sanitizers misreads as an overlapping copy.
  std::string spaced(1, ' ');
  spaced.append(words);
  return spaced;
}

// "--chars SET": the option as the usage line writes it.
std::string withValue(std::string_view name, OptionTable options) {
  std::string text(name);
  const OptionHelp* row = options.find(name);
  // A flag, or a name the table does not have, is written bare.
  if (row != nullptr && !row->value.empty()) {
    text.append(" ").append(row->value);
  }
  return text;
}

}  // namespace

const OptionHelp* OptionTable::find(std::string_view name) const {
  // The first row of that name wins. The pointer leads into the command's own array, so it is
  // valid as long as that array is.
  const OptionHelp* found =
      std::find_if(begin(), end(),
                   [name](const OptionHelp& row) { return row.name == name; });
  return found == end() ? nullptr : found;
}

std::string_view closestName(std::string_view given,
                             const std::vector<std::string_view>& known) {
  // Two characters or fewer, such as "--", say too little to count as the beginning of a name. A
  // beginning shared by several names is not final: "--he" starts both --hex and --help, but the
  // edits below settle on --hex.
  if (given.size() >= 3) {
    const std::string_view prefixOf =
        onlyOne(known, [given](std::string_view name) {
          return name.size() > given.size() &&
                 name.substr(0, given.size()) == given;
        });
    if (!prefixOf.empty()) {
      return prefixOf;
    }
  }
  // Starts just out of reach, so an empty list ends as nothing near.
  std::size_t nearest = kMostEdits + 1;
  for (const std::string_view name : known) {
    nearest = std::min(nearest, editDistance(given, name));
  }
  // A distance of 0 means the name is already known, and suggesting it would only repeat what was
  // typed.
  if (nearest > kMostEdits || nearest == 0) {
    return {};
  }
  // The nearest distance must belong to one name: "--hep" is one edit from --hex and one from
  // --help, so neither is offered.
  return onlyOne(known, [given, nearest](std::string_view name) {
    return editDistance(given, name) == nearest;
  });
}

UsageProblem unknownOption(std::string_view argument, OptionTable options) {
  const std::string_view name = namePart(argument);
  const OptionHelp* row = options.find(name);
  // A name shorter than the argument means there was an '='. For "--all=yes" the name has 5
  // letters and the value starts at 6; "--all=" is the same fault with an empty value.
  if (row != nullptr && row->value.empty() && name.size() < argument.size()) {
    return {UsageFault::kUnexpectedValue,
            std::string(name),
            std::string(argument.substr(name.size() + 1)),
            {}};
  }
  // Views into the table's rows; the closest one is copied into a string before it leaves.
  std::vector<std::string_view> known;
  std::transform(options.begin(), options.end(), std::back_inserter(known),
                 [](const OptionHelp& option) { return option.name; });
  return {UsageFault::kUnknownOption,
          std::string(name),
          {},
          std::string(closestName(name, known))};
}

std::string choicesOf(std::string_view value) {
  std::string text;
  for (;;) {
    const std::size_t bar = value.find('|');
    text.append(value.substr(0, bar));
    if (bar == std::string_view::npos) {
      return text;
    }
    value.remove_prefix(bar + 1);
    // Looks at what remains after the word just added: in "number|slot|address" another bar
    // follows "slot", so the first joint is the separator and the last one "or".
    text.append(value.find('|') == std::string_view::npos
                    ? texts::kOr
                    : texts::kChoiceSeparator);
  }
}

std::string usageReason(Console& console, const UsageProblem& problem,
                        OptionTable options) {
  // Only text that came from the user needs converting. Names from the table, as in `other`, are
  // appended as they are.
  const std::string given = console.systemText(problem.argument);
  const std::string value = console.systemText(problem.value);
  // Searched with the argument before conversion, in the form the table's names have.
  const std::string takes = valueWords(options.find(problem.argument));
  std::string text;
  switch (problem.fault) {
    case UsageFault::kUnknownOption:
    case UsageFault::kUnknownCommand:
      text.append(problem.fault == UsageFault::kUnknownOption
                      ? texts::kUsageUnknownOption
                      : texts::kUsageUnknownCommand)
          .append(given);
      if (problem.other.empty()) {
        text.append(texts::kUsageQuoteEnd);
      } else {
        text.append(texts::kUsageSuggestion)
            .append(problem.other)
            .append(texts::kUsageSuggestionEnd);
      }
      break;
    case UsageFault::kStrayArgument:
      text.append(texts::kUsageStray)
          .append(given)
          .append(texts::kUsageQuoteEnd);
      break;
    case UsageFault::kMissingValue:
      text.append(given)
          .append(texts::kUsageMissingValue)
          .append(takes)
          .append(texts::kFullStop);
      break;
    case UsageFault::kBadValue:
      text.append(given)
          .append(texts::kUsageMustBe)
          .append(takes)
          .append(texts::kUsageInsteadOf)
          .append(value)
          .append(texts::kUsageQuoteEnd);
      break;
    case UsageFault::kUnexpectedValue:
      text.append(given)
          .append(texts::kUsageNoValue)
          .append(value)
          .append(texts::kUsageQuoteEnd);
      break;
    case UsageFault::kGivenTwice:
      text.append(given).append(texts::kUsageGivenTwice);
      break;
    case UsageFault::kMissingOption:
      // The user did not type this option, so its name goes in unconverted, together with its
      // value.
      text.append(texts::kUsageMissingPrefix)
          .append(withValue(problem.argument, options));
      if (!problem.other.empty()) {
        text.append(texts::kOr).append(withValue(problem.other, options));
      }
      text.append(texts::kFullStop);
      break;
    case UsageFault::kMissingOperand:
      text.append(problem.argument);
      break;
    case UsageFault::kNeeds:
    case UsageFault::kExcludes:
      text.append(given)
          .append(problem.fault == UsageFault::kNeeds ? texts::kUsageNeeds
                                                      : texts::kUsageExcludes)
          .append(problem.other)
          .append(texts::kUsageTogether);
      break;
    case UsageFault::kStandsAlone:
      text.append(given).append(texts::kUsageStandsAlone);
      break;
    case UsageFault::kNotAStream:
      text.append(given).append(texts::kUsageNotAStream);
      break;
  }
  text.push_back('\n');
  return text;
}

std::string optionRows(OptionTable options) {
  std::string rows;
  const std::string indent(kHelpColumn, ' ');
  for (const OptionHelp& option : options) {
    std::string row("  ");
    row.append(option.name == kHelpOptionName ? "-h, --help" : option.name);
    if (!option.value.empty()) {
      row.append(" ").append(option.value);
    }
    // At least two spaces must part the option from its help. "  --chars-from FILE" has 19
    // characters and just fits before column 21; one more would move the help to its own line.
    if (row.size() + 2 > kHelpColumn) {
      row.append("\n");
      row.append(indent);
    } else {
      row.resize(kHelpColumn, ' ');
    }
    for (const char c : option.help) {
      row.push_back(c);
      // Each later line of the help gets the same indent, so a help text should not end in '\n',
      // which would leave a line of spaces.
      if (c == '\n') {
        row.append(indent);
      }
    }
    rows.append(row).push_back('\n');
  }
  return rows;
}

}  // namespace quorvane
