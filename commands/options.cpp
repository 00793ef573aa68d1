#include "commands/options.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

template <typename Value, std::size_t N>
bool choose(const std::array<std::pair<std::string_view, Value>, N>& choices,
            std::string_view value, Value& chosen) {
  for (const auto& [name, choice] : choices) {
    if (name == value) {
      chosen = choice;
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string_view> OptionCursor::value(
    std::string_view name, std::optional<UsageProblem>& problem) {
  const std::string_view argument = current();
  if (argument == name) {
    if (at_ + 1 == arguments_.size() || startsWith(arguments_[at_ + 1], "--")) {
      problem = UsageProblem{std::string(argument)};
      return std::nullopt;
    }
    at_ += 2;
    return arguments_[at_ - 1];
  }
  if (argument.size() > name.size() && startsWith(argument, name) &&
      argument[name.size()] == '=') {
    ++at_;
    return argument.substr(name.size() + 1);
  }
  return std::nullopt;
}

bool takeText(OptionCursor& cursor, std::string_view name,
              std::optional<std::string>& into,
              std::optional<UsageProblem>& problem) {
  const std::string_view argument = cursor.current();
  const std::optional<std::string_view> value = cursor.value(name, problem);
  if (!value) {
    return problem.has_value();
  }
  if (into || value->empty()) {
    problem = UsageProblem{std::string(argument)};
  }
  into = std::string(*value);
  return true;
}

bool takeTexts(OptionCursor& cursor, std::string_view name,
               std::vector<std::string>& into,
               std::optional<UsageProblem>& problem) {
  const std::string_view argument = cursor.current();
  const std::optional<std::string_view> value = cursor.value(name, problem);
  if (!value) {
    return problem.has_value();
  }
  if (value->empty()) {
    problem = UsageProblem{std::string(argument)};
  }
  into.emplace_back(*value);
  return true;
}

bool takePackingOption(std::string_view name, std::string_view value,
                       Packing& packing, std::optional<UsageProblem>& problem) {
  bool known = true;
  if (name == "--scan") {
    known = choose<Scan, 2>({{{"row", Scan::kRow}, {"column", Scan::kColumn}}},
                            value, packing.scan);
  } else if (name == "--bit-order") {
    known = choose<BitOrder, 2>({{{"msb-first", BitOrder::kMsbFirst},
                                  {"lsb-first", BitOrder::kLsbFirst}}},
                                value, packing.bitOrder);
  } else if (name == "--polarity") {
    known = choose<Polarity, 2>(
        {{{"lit-one", Polarity::kLitOne}, {"lit-zero", Polarity::kLitZero}}},
        value, packing.polarity);
  } else {
    return false;
  }
  if (!known) {
    problem = UsageProblem{std::string(value)};
  }
  return true;
}

std::optional<int> numberIn(std::string_view text, int first, int last) {
  if (text.empty()) {
    return std::nullopt;
  }
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    if (value > last) {
      return std::nullopt;
    }
  }
  if (value < first) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace quorvane
