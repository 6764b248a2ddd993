// SPDX-License-Identifier: MIT
#include "fatpercent/advice_text.h"

namespace fatpercent {

// Each line exactly as written, trailing blanks included.
const std::array<const char16_t*, kAdviceLineCount>& AdviceLines() {
  // The array is built on the first call and then shared by every caller. Its size is fixed by
  // kAdviceLineCount, so the two change together: a missing line would leave a null pointer at the
  // end, an extra one would not compile.
  static const std::array<const char16_t*, kAdviceLineCount> lines = {
      u"Det anbefales, at energifordelingen i din daglige ",
      u"kost andrager maksimalt 30% fedt. Vil du tabe dig,",
      u"kan det være en fordel at lade bare 15-20% af dit ",
      u"totale, daglige energiindtag komme fra fedt. Der er",
      u"fedtprocenten vigtig når du skal vurdere en vares ",
      u"lødighed mht. fedtindhold. Du skal dog også huske ",
      u"på, at jo større absolut mængde fedt (gram/100 ",
      u"gram)  varen indeholder, jo værre er det, hvis den ",
      u"samtidigt har en høj fedtprocent.",
  };
  return lines;
}

}  // namespace fatpercent
