// SPDX-License-Identifier: MIT
#include "shared/text/text_settings.h"

namespace text {

namespace {

TextSettings& ProcessTextSettings() {
  static TextSettings settings;
  return settings;
}

}  // namespace

const TextSettings& CurrentTextSettings() {
  return ProcessTextSettings();
}

void SetCurrentTextSettings(const TextSettings& settings) {
  ProcessTextSettings() = settings;
}

}  // namespace text
