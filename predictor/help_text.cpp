// SPDX-License-Identifier: MIT
#include "predictor/help_text.h"

namespace predictor {

// Each line exactly as written, trailing blanks included.
const std::array<const char16_t*, kHelpLineCount>& HelpLines() {
  // The array size is fixed by kHelpLineCount, so the two change together: a nineteenth line would
  // not compile, while a missing one would leave a null pointer at the end. The empty sixth entry
  // separates the paragraphs, entries 0 to 4 and 6 to 17.
  static const std::array<const char16_t*, kHelpLineCount> lines = {
      u"Indtast din personlige rekord på en valgt distance. Distancen angives i meter i ",
      u"den venstre boks ved enten",
      u"at skrive tallet eller bruge op/ned-pilene. Tiden angives i timer+sekunder i den ",
      u"højre boks. Tryk herefter på ",
      u"Beregn-knappen og resultatet vises i den nederste gitterboks.",
      u"",
      u"Tiderne er et udtryk for den mulige bedste tid på de enkelte distancer. Det er ",
      u"således langt fra givet,",
      u"at du kan gå ud og løbe den marathontid, der er angivet, hvis du ikke har ",
      u"trænet speciel marathontræning",
      u"forinden. I det hele taget skal resultaterne tages med et meget stort gran salt, ",
      u"men det er jo netop charmen ved beregningen,",
      u"at man på fuldstændig uvidenskabelig vis kan tillade sig at ekstrapolere data ",
      u"langt ud over det tilladelige. Ingen tror vel så meget på formler, at de forestiller",
      u"sig det muligt at foudsige en 100-meter sprinters marathontid ud fra hans PR på",
      u"100 meter! Alligevel giver de anvendte formler i dette program faktisk et",
      u"ganske godt bud på de mulige tider, hvis disses distance ligger indenfor en",
      u"rimelig grænse af den indtastede distance.",
  };
  // The array is static, so this reference stays valid after the call and each call gives the same
  // lines; the caller frees nothing.
  return lines;
}

}  // namespace predictor
