// SPDX-License-Identifier: MIT
#include "shared/controls/whole_number.h"

#include <cstdint>
#include <limits>

namespace controls {

std::optional<int> ReadWholeNumber(QStringView text) {
  qsizetype at = 0;
  while (at < text.size() && text[at] == u' ') ++at;

  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
    negative = text[at] == u'-';
    ++at;
  }

  const qsizetype firstDigit = at;
  // One beyond the int range in magnitude, so that the lowest int still fits.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const char16_t c = text[at].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (at == firstDigit) return std::nullopt;

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace controls
