// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace text::detail {

// The constants the fast logarithm rests on; the tests recompute every one of them with MPFR and
// check the claims made here, which the error bound in natural_log.cpp uses.

// Row i serves m in [1 + i/128, 1 + (i+1)/128). The reciprocal R is 2^24 / (256 + 2i + 1), the
// inverse of the interval's centre in units of 2^-16, rounded to nearest: R < 2^16, so that
// t = m * R / 2^16 - 1 is exact in 128-bit integers for a 64-bit m, and |t| < 2^-7.99 over the
// whole interval. logHigh is -ln(R / 2^16) rounded to nearest double and logLow the rest rounded
// to nearest double, together within 2^-107 |ln(R / 2^16)| of it.
struct LogTableEntry {
  std::uint32_t reciprocal;
  double logHigh;
  double logLow;
};

inline constexpr std::array<LogTableEntry, 128> kLogTable{{
    {65281, 0x1.fefeaa2b11bcp-9, 0x1.27f702afe28a8p-63},
    {64777, 0x1.7db6f5f8c6e76p-7, 0x1.01d232838e36ep-63},
    {64281, 0x1.3ccb043c0b74dp-6, 0x1.95e4404e5f641p-61},
    {63792, 0x1.b9e8027e1918ep-6, -0x1.bb4f4fcfb9727p-60},
    {63310, 0x1.1b15d8934dd83p-5, -0x1.4215013d3eb57p-59},
    {62836, 0x1.58a63afc8f4d5p-5, -0x1.cdab1808380c7p-59},
    {62369, 0x1.95c290ed0ccebp-5, -0x1.bf969ad6cedap-59},
    {61909, 0x1.d26758b16243fp-5, 0x1.1f44bb9f8a2dap-60},
    {61455, 0x1.075993598e4f1p-4, 0x1.80dcfdde71063p-59},
    {61008, 0x1.254062f0a9417p-4, -0x1.af40c3a9bab6dp-64},
    {60568, 0x1.42e64bec266e7p-4, 0x1.c6f6d8a62a322p-58},
    {60133, 0x1.606c5a94e854ap-4, 0x1.20756653224c1p-58},
    {59705, 0x1.7dae56d932353p-4, 0x1.e42f0f89d06dbp-58},
    {59283, 0x1.9abc1463fb437p-4, 0x1.1c6be5f8bb47ep-58},
    {58867, 0x1.b79412bcd862ap-4, 0x1.5fe9b0af80f39p-61},
    {58457, 0x1.d434cd6730bdep-4, 0x1.3d9a7a6456c08p-58},
    {58053, 0x1.f09cbc0254f21p-4, 0x1.1fa55dde19b35p-59},
    {57654, 0x1.066e412d3ba6cp-3, -0x1.d53ee354c3668p-58},
    {57260, 0x1.14797846886adp-3, -0x1.e3f7df4bd69e8p-57},
    {56872, 0x1.22663190aeacbp-3, 0x1.d147c1a009b7fp-57},
    {56489, 0x1.303ce98e4c813p-3, -0x1.279c6a88d027ep-61},
    {56111, 0x1.3dfd030ed7c6ap-3, -0x1.44b686618f525p-58},
    {55738, 0x1.4ba5df3a046e7p-3, -0x1.c396c9cc7cb4ap-57},
    {55370, 0x1.5936dd9a31989p-3, -0x1.2a954eedca092p-58},
    {55007, 0x1.66af5c2791592p-3, 0x1.c6edabf5fcb85p-58},
    {54649, 0x1.740eb7540ede5p-3, -0x1.0c73ff074a3e7p-57},
    {54295, 0x1.815df2146fa2bp-3, 0x1.a926d41397229p-57},
    {53946, 0x1.8e92dde888641p-3, -0x1.5402da5c23cbcp-57},
    {53601, 0x1.9bb69ae8857c6p-3, 0x1.d418dd36cdc11p-59},
    {53261, 0x1.a8bed7c882f59p-3, -0x1.e8c223c36d496p-58},
    {52925, 0x1.b5b4d1e8fc9e4p-3, 0x1.b841fdce6e99bp-57},
    {52593, 0x1.c2980d58e7101p-3, -0x1.05f83390b73fbp-59},
    {52265, 0x1.cf680ce200a25p-3, 0x1.4d71878731f1bp-60},
    {51942, 0x1.dc1a3a0ae5d7dp-3, 0x1.ee395f99b538ap-60},
    {51622, 0x1.e8c2352ae9b61p-3, -0x1.6ed05822d946cp-57},
    {51306, 0x1.f55575662a44p-3, 0x1.438adbd44557bp-57},
    {50995, 0x1.00e4985b6bf39p-2, 0x1.7154863054663p-56},
    {50686, 0x1.071dddfd85591p-2, 0x1.9eebab1a3cba9p-56},
    {50382, 0x1.0d46dd79ac3cbp-2, 0x1.06872c81fe847p-57},
    {50081, 0x1.1369b4296dcd1p-2, 0x1.7b0e6e26b7abep-59},
    {49784, 0x1.1980f2dd42b6fp-2, 0x1.9de7c5bcf7bf3p-56},
    {49490, 0x1.1f91a1e4e1f74p-2, 0x1.1344f537d0b22p-58},
    {49200, 0x1.2596410df963ap-2, -0x1.f442de36410f7p-59},
    {48913, 0x1.2b93e7aba3345p-2, -0x1.30906f2766821p-57},
    {48630, 0x1.31850495d0602p-2, -0x1.4822a42dcd95bp-58},
    {48349, 0x1.37742a2c6147dp-2, -0x1.bfc8761558dc5p-57},
    {48072, 0x1.3d565a5c5bf1p-2, 0x1.942fddaf77a5bp-56},
    {47798, 0x1.4330caa0bb496p-2, -0x1.9c65bc5305034p-57},
    {47528, 0x1.48fdc804dd1cbp-2, -0x1.dbe476a38e2b2p-57},
    {47260, 0x1.4ec8232637469p-2, -0x1.199efeadbe82bp-58},
    {46995, 0x1.548a303add283p-2, -0x1.819c4d385db31p-57},
    {46733, 0x1.5a43bf0f72302p-2, 0x1.d029e99054145p-60},
    {46474, 0x1.5ff49f0aca855p-2, 0x1.0f324a25c8453p-57},
    {46218, 0x1.659c9f3072a73p-2, 0x1.aab45b6388d0dp-57},
    {45965, 0x1.6b3b8e2359e5ep-2, -0x1.db786cc7303b6p-56},
    {45714, 0x1.70d6f62880abdp-2, 0x1.8582929bc56b6p-62},
    {45467, 0x1.76633523f72edp-2, 0x1.92f6bc68d716bp-57},
    {45222, 0x1.7beb98a42183cp-2, -0x1.5bbfb0fb3f1f5p-56},
    {44979, 0x1.817005da200b6p-2, -0x1.1fe6bd635c1ccp-57},
    {44739, 0x1.86ea85a3716c1p-2, -0x1.6aa1196685791p-63},
    {44502, 0x1.8c5ae4859690ap-2, 0x1.d7e20d69f80a4p-56},
    {44267, 0x1.91c6dab45ea5ep-2, -0x1.d109026757e2cp-56},
    {44035, 0x1.97285811a3b76p-2, 0x1.138bef72d829ap-56},
    {43805, 0x1.9c85242e0d181p-2, 0x1.7f198305e5a03p-56},
    {43577, 0x1.a1dd224d82fb6p-2, -0x1.3bcadb98db0f7p-57},
    {43352, 0x1.a72a2966be1eap-2, 0x1.67cc070d2dd12p-58},
    {43129, 0x1.ac72182594a04p-2, 0x1.a000ad0ab5e47p-58},
    {42908, 0x1.b1b4d0ecf3e64p-2, -0x1.1f7643e305d45p-57},
    {42690, 0x1.b6ec11d3dfbdep-2, -0x1.0c1e66694ad9ep-56},
    {42474, 0x1.bc1dd0b0dc58ap-2, 0x1.0655c5eb2eed1p-56},
    {42260, 0x1.c149ef115f227p-2, -0x1.4cd20e611b85ap-56},
    {42048, 0x1.c6704e4016ff8p-2, 0x1.e960f17e68fffp-57},
    {41838, 0x1.cb90cf45cf351p-2, 0x1.4a701c10425e4p-57},
    {41631, 0x1.d0a506e750384p-2, -0x1.bd0ab40844a78p-56},
    {41425, 0x1.d5b965ae6d1a5p-2, -0x1.fd4fc9a9f413ep-57},
    {41222, 0x1.dac12be35a5d1p-2, -0x1.a371e5877f814p-57},
    {41020, 0x1.dfc8e990777b5p-2, 0x1.3ea14007d6f2p-56},
    {40820, 0x1.e4ca2a87b390ep-2, -0x1.00981afbf79e8p-56},
    {40623, 0x1.e9be5a59bbf15p-2, -0x1.56c7f923174c9p-56},
    {40427, 0x1.eeb238640ed14p-2, 0x1.afae72ee7d55ap-57},
    {40233, 0x1.f39f37c82987cp-2, 0x1.94878ff558c2ep-61},
    {40041, 0x1.f885376ff49e2p-2, 0x1.e6fe82d73551ep-57},
    {39851, 0x1.fd64160f78f92p-2, -0x1.af7a8883a87e1p-56},
    {39662, 0x1.01212712ecfcep-1, 0x1.d1cbd55f82047p-55},
    {39476, 0x1.038946fd01c3bp-1, -0x1.22697cdf6e664p-56},
    {39291, 0x1.05f0f9d26aeacp-1, -0x1.39af0a7954108p-62},
    {39108, 0x1.0854e084e8e0dp-1, 0x1.78242ae8ecabbp-55},
    {38926, 0x1.0ab847ed10913p-1, -0x1.9c2bdd1332a75p-55},
    {38746, 0x1.0d17c8cc368fdp-1, -0x1.807dedc2ee522p-56},
    {38568, 0x1.0f7351c9fcd7fp-1, -0x1.7f3a146193a8dp-57},
    {38392, 0x1.11cad1789b0f8p-1, -0x1.72e37b2d9aac5p-56},
    {38217, 0x1.1421a4524c755p-1, -0x1.e4e6427194921p-57},
    {38044, 0x1.167452bb4470ap-1, -0x1.aef1ceb9d20cp-56},
    {37872, 0x1.18c640ff75f06p-1, -0x1.1e8adedd100f1p-55},
    {37702, 0x1.1b13ef58506dcp-1, -0x1.a5f4d8cae251ep-55},
    {37533, 0x1.1d60c9e67bc93p-1, 0x1.5437ce684b1a9p-61},
    {37366, 0x1.1fa948b8a6f8bp-1, 0x1.411c8779103f9p-62},
    {37200, 0x1.21f0dfc65ceecp-1, -0x1.d7a46166dd181p-57},
    {37036, 0x1.2433fef4a4a33p-1, 0x1.8d5c501265adbp-55},
    {36873, 0x1.26762213430fp-1, -0x1.96a9022c70dd2p-56},
    {36712, 0x1.28b3b0dfceb8p-1, -0x1.52f016a6c8569p-55},
    {36552, 0x1.2af02f02be4abp-1, -0x1.ee3f27b036da6p-57},
    {36393, 0x1.2d2b9612f502ep-1, -0x1.1d52fb69b01fcp-55},
    {36236, 0x1.2f62419513e46p-1, 0x1.6aa65b91cbf7ep-57},
    {36080, 0x1.3197c0fa80e6ap-1, 0x1.e0df3ae41bdap-57},
    {35926, 0x1.33c867a3f01cdp-1, 0x1.c5686b86edc5ep-55},
    {35772, 0x1.35fb76dd8c7a2p-1, 0x1.1f33842af42c6p-57},
    {35620, 0x1.382997e61da84p-1, -0x1.db4629d9201f4p-55},
    {35470, 0x1.3a52b7e80e639p-1, 0x1.5b272e41c2003p-59},
    {35320, 0x1.3c7e30002960cp-1, 0x1.839f9469bf5b4p-56},
    {35172, 0x1.3ea491372685fp-1, -0x1.ff8fcd0b8edecp-56},
    {35026, 0x1.40c5c888eb121p-1, -0x1.be4dabf931e9ap-55},
    {34880, 0x1.42e946de080bfp-1, 0x1.028b250ee3fadp-60},
    {34735, 0x1.450b4b13e99ap-1, 0x1.24e4179f015b1p-55},
    {34592, 0x1.472803f35eaaep-1, -0x1.f291cbecfc383p-56},
    {34450, 0x1.49432c3a40c48p-1, -0x1.57c78788a3d37p-55},
    {34309, 0x1.4b5cbc95a1d05p-1, -0x1.ea518e7b15c97p-55},
    {34169, 0x1.4d74ada47b399p-1, -0x1.08602a3f95006p-55},
    {34031, 0x1.4f871df513f78p-1, 0x1.536670a8e8bf7p-55},
    {33893, 0x1.519bb60c233dap-1, 0x1.5f7878bb0259fp-56},
    {33757, 0x1.53aab65b9a60dp-1, -0x1.5736daef9adedp-55},
    {33622, 0x1.55b7f14ba740bp-1, -0x1.ddda213958b21p-55},
    {33487, 0x1.57c749343bf28p-1, 0x1.4236089d94d65p-56},
    {33354, 0x1.59d0e6600b2cp-1, 0x1.26e5baeb1d657p-55},
    {33222, 0x1.5bd8a70e9dab4p-1, -0x1.1169f5a3b1803p-56},
    {33091, 0x1.5dde837161f34p-1, -0x1.c410a66697d73p-56},
    {32961, 0x1.5fe273ad2a1a9p-1, -0x1.06bc0ff3fc052p-55},
    {32832, 0x1.61e46fda56467p-1, -0x1.ee18ba867d3a5p-56},
}};

// ln 2 = kLn2High + kLn2Low; kLn2High has 37 bits, so that its product with any exponent of the
// format (below 2^15) is exact.
inline constexpr double kLn2High = 0x1.62e42fefap-1;
inline constexpr double kLn2Low = 0x1.cf79abc9e3b3ap-40;

}  // namespace text::detail
