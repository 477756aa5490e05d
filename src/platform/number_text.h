#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, the same in every locale. A parse allows white space around the number and one
/// sign, and gives nothing for any other text, a number out of range, infinity or NaN.
namespace NumberText {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3", "1e+20".
std::string Format(float value);
std::string Format(double value);

/// The double that prints as `value` does, so that 0.1f is stored as 0.1 and not as 0.10000000149.
double Widen(float value);

}  // namespace NumberText
