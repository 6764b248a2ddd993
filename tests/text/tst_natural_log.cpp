// SPDX-License-Identifier: MIT
// The correctly rounded logarithm against MPFR, on every processor: its fast path, and the exact
// path that settles the values near a rounding boundary with wide fixed-point integers.
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "shared/text/detail/big_unsigned.h"
#include "shared/text/detail/log_table.h"
#include "shared/text/detail/natural_log.h"
#include "shared/text/soft_extended.h"
#include "tests/support/mpfr_reference.h"

using text::SoftExtended;
using text::detail::BigUnsigned;

Q_DECLARE_METATYPE(std::uint64_t)

namespace {

bool SameBits(SoftExtended a, SoftExtended b) {
  return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
         a.significand() == b.significand();
}

QByteArray Describe(std::uint64_t significand, int exponent) {
  return QByteArray::number(qulonglong(significand), 16) + " * 2^" +
         QByteArray::number(exponent - 63);
}

BigUnsigned Big(const char* digits) {
  return BigUnsigned::FromDecimalDigits(digits);
}

// A finite positive extended value as its significand and the exponent of its integer bit.
struct Argument {
  std::uint64_t significand;
  int exponent;
};

// Seeded arguments over the whole range: subnormals, the ends of the range, powers of two,
// whole distances as the pace model takes them, and many values just above and below one,
// whose logarithms come near zero.
std::vector<Argument> Arguments() {
  std::mt19937_64 random(19);
  std::vector<Argument> arguments;
  for (int i = 0; i < 3000; ++i) {
    const int exponent = static_cast<int>(random() % 32766) - 16382;
    arguments.push_back({random() | (std::uint64_t{1} << 63), exponent});
  }
  for (int i = 0; i < 300; ++i) {
    arguments.push_back({(random() >> (random() % 64)) | 1, -16382});  // subnormals
  }
  for (int i = 0; i < 3000; ++i) {
    const int shift = static_cast<int>(random() % 63) + 1;
    arguments.push_back({(std::uint64_t{1} << 63) | (random() >> shift), 0});  // above one
    arguments.push_back({~(random() >> shift), -1});                           // below one
  }
  for (const int exponent : {-16445, -16382, -1, 1, 16383}) {
    arguments.push_back({std::uint64_t{1} << 63, exponent});
  }
  arguments.push_back({~std::uint64_t{0}, 16383});  // the largest value
  arguments.push_back({1, -16382});                 // the least subnormal
  for (std::uint64_t distance = 1; distance <= 100000; distance += 97) {
    int exponent = 63;
    std::uint64_t significand = distance;
    while ((significand >> 63) == 0) {
      significand <<= 1;
      --exponent;
    }
    arguments.push_back({significand, exponent});
  }
  return arguments;
}

// The neighbouring extended values, across a change of binade.
Argument Next(Argument x) {
  if (x.significand == ~std::uint64_t{0}) return {std::uint64_t{1} << 63, x.exponent + 1};
  return {x.significand + 1, x.exponent};
}

Argument Previous(Argument x) {
  if (x.significand == std::uint64_t{1} << 63) return {~std::uint64_t{0}, x.exponent - 1};
  return {x.significand - 1, x.exponent};
}

QByteArray MismatchAt(Argument x) {
  const SoftExtended ours = text::detail::CorrectlyRoundedLogBits(x.significand, x.exponent);
  const SoftExtended reference = mpfr_reference::LogBits(x.significand, x.exponent);
  if (SameBits(ours, reference)) return {};
  return Describe(x.significand, x.exponent);
}

// The precision the fast path's values are checked at.
constexpr mpfr_prec_t kWide = 256;

// A number of that precision.
class Mpfr : public mpfr_reference::Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision = kWide) : mpfr_reference::Mpfr(precision) {}
};

// log2 |a - b| / |b|, for 256-bit values.
double RelativeErrorBits(mpfr_ptr a, mpfr_ptr b) {
  Mpfr difference;
  mpfr_sub(difference.get(), a, b, MPFR_RNDN);
  mpfr_div(difference.get(), difference.get(), b, MPFR_RNDN);
  mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
  if (mpfr_zero_p(difference.get())) return -1000;
  mpfr_log2(difference.get(), difference.get(), MPFR_RNDN);
  return mpfr_get_d(difference.get(), MPFR_RNDN);
}

// value as the nearest double and the rest as the nearest double: the double-double the fast
// path's constants are made of. Both steps are exact apart from the two roundings.
std::pair<double, double> NearestDoubleDouble(mpfr_ptr value) {
  const double high = mpfr_get_d(value, MPFR_RNDN);
  Mpfr rest;
  mpfr_sub_d(rest.get(), value, high, MPFR_RNDN);
  return {high, mpfr_get_d(rest.get(), MPFR_RNDN)};
}

// A double as the source writes it, in hexadecimal: every bit shows.
QByteArray HexText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// A table row as it stands in the source, so that a failing row shows the line to put there.
QByteArray RowText(std::uint32_t reciprocal, double logHigh, double logLow) {
  return "{" + QByteArray::number(reciprocal) + ", " + HexText(logHigh) + ", " + HexText(logLow) +
         "},";
}

}  // namespace

class NaturalLogTest : public QObject {
  Q_OBJECT

 private slots:
  void tableRow_data();
  void tableRow();
  void lnTwoSplit();
  void bigUnsignedArithmetic_data();
  void bigUnsignedArithmetic();
  void nearATie_data();
  void nearATie();
  void matchesMpfr();
  void fastPathWithinItsBound();
  void neighboursMatchMpfr_data();
  void neighboursMatchMpfr();
  void nearOneAtRandomMatchesMpfr();
  void exactPathMatchesMpfrFromAnyPrecision();
  void lnOneIsPositiveZero();
};

void NaturalLogTest::tableRow_data() {
  QTest::addColumn<int>("row");
  for (int row = 0; row < static_cast<int>(text::detail::kLogTable.size()); ++row) {
    QTest::addRow("%d", row) << row;
  }
}

// Every row of the fast path's table is what its rule makes of it, computed here with MPFR (a
// failure shows the row to write), and has the properties its error bound rests on: t exact
// and below 2^-7.99 over the row's whole interval, the logarithm to 107 bits.
void NaturalLogTest::tableRow() {
  QFETCH(int, row);
  const text::detail::LogTableEntry& entry = text::detail::kLogTable[static_cast<std::size_t>(row)];
  const std::int64_t centre = 256 + 2 * row + 1;  // in units of 2^-8
  const auto reciprocal = static_cast<std::uint32_t>(((std::int64_t{1} << 25) / centre + 1) / 2);
  Mpfr log;
  mpfr_set_ui(log.get(), reciprocal, MPFR_RNDN);
  mpfr_div_2ui(log.get(), log.get(), 16, MPFR_RNDN);
  mpfr_log(log.get(), log.get(), MPFR_RNDN);
  mpfr_neg(log.get(), log.get(), MPFR_RNDN);
  const auto [logHigh, logLow] = NearestDoubleDouble(log.get());
  QCOMPARE(RowText(entry.reciprocal, entry.logHigh, entry.logLow),
           RowText(reciprocal, logHigh, logLow));

  QVERIFY(entry.reciprocal < (1u << 16));
  // t = m * R / 2^16 - 1 is linear in m: its extremes lie at the interval's ends, m = (128 + i) /
  // 128 and (almost) m = (129 + i) / 128; in units of 2^-23 they are whole numbers.
  for (const std::int64_t end : {128 + row, 129 + row}) {
    const std::int64_t scaledT = end * entry.reciprocal - (std::int64_t{1} << 23);
    QVERIFY2(std::log2(std::abs(static_cast<double>(scaledT))) - 23 < -7.99,
             QByteArray::number(end).constData());
  }

  Mpfr stored;
  mpfr_set_d(stored.get(), entry.logHigh, MPFR_RNDN);
  mpfr_add_d(stored.get(), stored.get(), entry.logLow, MPFR_RNDN);  // exact in 256 bits
  QVERIFY2(RelativeErrorBits(stored.get(), log.get()) <= -107,
           QByteArray::number(RelativeErrorBits(stored.get(), log.get())).constData());
}

// ln 2 in two parts: the first with 37 bits, so that its product with any exponent of the format
// is exact, the second the rest to nearest, together within 2^-93 of ln 2.
void NaturalLogTest::lnTwoSplit() {
  int exponent = 0;
  const double fraction = std::frexp(text::detail::kLn2High, &exponent);
  const double scaled = std::ldexp(fraction, 37);
  QVERIFY(scaled == std::floor(scaled));  // exactly: QCOMPARE compares doubles loosely
  Mpfr ln2;
  mpfr_const_log2(ln2.get(), MPFR_RNDN);
  Mpfr rest;
  mpfr_sub_d(rest.get(), ln2.get(), text::detail::kLn2High, MPFR_RNDN);
  QCOMPARE(HexText(text::detail::kLn2Low), HexText(mpfr_get_d(rest.get(), MPFR_RNDN)));
  mpfr_sub_d(rest.get(), rest.get(), text::detail::kLn2Low, MPFR_RNDN);
  mpfr_abs(rest.get(), rest.get(), MPFR_RNDN);
  QVERIFY(mpfr_cmp_d(rest.get(), 0x1p-93) <= 0);
}

void NaturalLogTest::bigUnsignedArithmetic_data() {
  QTest::addColumn<QByteArray>("a");
  QTest::addColumn<QByteArray>("b");
  QTest::addColumn<QByteArray>("sum");
  QTest::addColumn<QByteArray>("difference");
  QTest::addColumn<QByteArray>("product");
  QTest::addColumn<QByteArray>("aShiftedBy33");
  QTest::addColumn<QByteArray>("aShiftedBy64");
  QTest::newRow("one and zero") << QByteArray("1") << QByteArray("0") << QByteArray("1")
                                << QByteArray("1") << QByteArray("0") << QByteArray("0")
                                << QByteArray("0");
  QTest::newRow("carry through every limb")
      << QByteArray("79228162514264337593543950335") << QByteArray("1")
      << QByteArray("79228162514264337593543950336") << QByteArray("79228162514264337593543950334")
      << QByteArray("79228162514264337593543950335") << QByteArray("9223372036854775807")
      << QByteArray("4294967295");
  QTest::newRow("borrow through every limb")
      << QByteArray("79228162514264337593543950336") << QByteArray("1")
      << QByteArray("79228162514264337593543950337") << QByteArray("79228162514264337593543950335")
      << QByteArray("79228162514264337593543950336") << QByteArray("9223372036854775808")
      << QByteArray("4294967296");
  QTest::newRow("equal") << QByteArray("18446744073709551621") << QByteArray("18446744073709551621")
                         << QByteArray("36893488147419103242") << QByteArray("0")
                         << QByteArray("340282366920938463647842048168863727641")
                         << QByteArray("2147483648") << QByteArray("1");
  QTest::newRow("wide") << QByteArray("515377520732011331036461129765621272702107522001")
                        << QByteArray("1798465042647412146620280340569649349251249")
                        << QByteArray("515379319197053978448607750045961842351456773250")
                        << QByteArray("515375722266968683624314509485280703052758270752")
                        << QByteArray(
                               "926888454802814296233914460079520723236295610087111414672676099"
                               "577127360321004640144229249")
                        << QByteArray("59997839938384868558084258083908501162")
                        << QByteArray("27938671381391989327075080053");
  QTest::newRow("one limb against many")
      << QByteArray("1606938044258990275541962092341162602522202993782792835313721")
      << QByteArray("4294967295")
      << QByteArray("1606938044258990275541962092341162602522202993782797130281016")
      << QByteArray("1606938044258990275541962092341162602522202993782788540346426")
      << QByteArray("6901746345183625743175765586735063360109946369648183561432752759754695")
      << QByteArray("187072209578355573530071658587684226515959365500928")
      << QByteArray("87112285931760246646623899502532662132736");
}

// Adding, subtracting, multiplying and shifting right, across limb boundaries.
void NaturalLogTest::bigUnsignedArithmetic() {
  QFETCH(QByteArray, a);
  QFETCH(QByteArray, b);
  QFETCH(QByteArray, sum);
  QFETCH(QByteArray, difference);
  QFETCH(QByteArray, product);
  QFETCH(QByteArray, aShiftedBy33);
  QFETCH(QByteArray, aShiftedBy64);
  BigUnsigned added = Big(a);
  added.Add(Big(b));
  QCOMPARE(added.ToDecimalDigits(), sum.toStdString());
  BigUnsigned addedTheOtherWay = Big(b);
  addedTheOtherWay.Add(Big(a));
  QCOMPARE(addedTheOtherWay.ToDecimalDigits(), sum.toStdString());
  BigUnsigned subtracted = Big(a);
  subtracted.Subtract(Big(b));
  QCOMPARE(subtracted.ToDecimalDigits(), difference.toStdString());
  QVERIFY(subtracted.IsZero() == (difference == "0"));
  QCOMPARE(BigUnsigned::Multiply(Big(a), Big(b)).ToDecimalDigits(), product.toStdString());
  QCOMPARE(BigUnsigned::Multiply(Big(b), Big(a)).ToDecimalDigits(), product.toStdString());
  BigUnsigned shifted = Big(a);
  shifted.ShiftRight(33);
  QCOMPARE(shifted.ToDecimalDigits(), aShiftedBy33.toStdString());
  shifted = Big(a);
  shifted.ShiftRight(64);
  QCOMPARE(shifted.ToDecimalDigits(), aShiftedBy64.toStdString());
  shifted.ShiftRight(1000);
  QVERIFY(shifted.IsZero());
}

void NaturalLogTest::nearATie_data() {
  QTest::addColumn<std::uint64_t>("significand");
  QTest::addColumn<int>("exponent");
  // Logarithms within 2^-15 to 2^-18 of an ulp from the midpoint between two extended values.
  const Argument near[] = {
      {0xaec50196dcebfc17u, -5000}, {0x8675f729c597fbd4u, 3},    {0x8e63a999e1337353u, 16},
      {0xf5e7716127593b4cu, -1},    {0xc448784a8bbee32du, 1000}, {0xc6981e66c7768593u, 3},
      {0xfe7610e5e8c173b5u, 5},     {0x854364691e4cbbf7u, 0},    {0xa193916554d6572eu, 16383},
  };
  for (const Argument& argument : near) {
    QTest::newRow(Describe(argument.significand, argument.exponent).constData())
        << argument.significand << argument.exponent;
  }
}

// Values whose logarithm lies close to a tie round as MPFR rounds them.
void NaturalLogTest::nearATie() {
  QFETCH(std::uint64_t, significand);
  QFETCH(int, exponent);
  const SoftExtended exact = mpfr_reference::LogBits(significand, exponent);
  QVERIFY(SameBits(text::detail::CorrectlyRoundedLogBits(significand, exponent), exact));
  QVERIFY(SameBits(text::detail::ExactLogBits(significand, exponent), exact));
}

// Both paths together, as the programs use them, give MPFR's bits.
void NaturalLogTest::matchesMpfr() {
  for (const Argument& x : Arguments()) {
    QVERIFY2(SameBits(text::detail::CorrectlyRoundedLogBits(x.significand, x.exponent),
                      mpfr_reference::LogBits(x.significand, x.exponent)),
             Describe(x.significand, x.exponent).constData());
  }
}

// The fast path's value lies within half the bound it is rounded with (as its proof says) of
// MPFR's logarithm to 256 bits: over the whole range, and above all near one, where the result
// nears zero and the bound shrinks with it. A fault that the rounding would mostly hide still
// breaks the bound.
void NaturalLogTest::fastPathWithinItsBound() {
  std::vector<Argument> arguments = Arguments();
  std::mt19937_64 random(78);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t distance = (random() >> 7) >> (random() % 57);  // below 2^57
    arguments.push_back({(std::uint64_t{1} << 63) | (distance >> 1), 0});
    arguments.push_back({std::uint64_t{0} - distance, -1});
  }
  for (const Argument& x : arguments) {
    if (x.significand == 0 || (x.significand == std::uint64_t{1} << 63 && x.exponent == 0)) {
      continue;
    }
    const text::detail::FastLogValue fast =
        text::detail::FastLogBeforeRounding(x.significand, x.exponent);
    Mpfr error;
    mpfr_set_d(error.get(), fast.high, MPFR_RNDN);
    mpfr_add_d(error.get(), error.get(), fast.low, MPFR_RNDN);  // exact in 256 bits
    Mpfr log;
    mpfr_set_uj(log.get(), x.significand, MPFR_RNDN);
    mpfr_mul_2si(log.get(), log.get(), x.exponent - 63, MPFR_RNDN);
    mpfr_log(log.get(), log.get(), MPFR_RNDN);
    mpfr_sub(error.get(), error.get(), log.get(), MPFR_RNDN);
    mpfr_abs(error.get(), error.get(), MPFR_RNDN);
    QVERIFY2(mpfr_cmp_d(error.get(), fast.bound / 2) <= 0,
             (Describe(x.significand, x.exponent) + ": " +
              QByteArray::number(mpfr_get_d(error.get(), MPFR_RNDN) / fast.bound) + " of the bound")
                 .constData());
  }
}

void NaturalLogTest::neighboursMatchMpfr_data() {
  QTest::addColumn<std::uint64_t>("significand");
  QTest::addColumn<int>("exponent");
  const std::uint64_t one = std::uint64_t{1} << 63;
  QTest::newRow("1") << one << 0;
  QTest::newRow("1 + 2^-7") << (one | (one >> 7)) << 0;
  QTest::newRow("1 - 2^-7") << (~std::uint64_t{0} << 57) << -1;
  QTest::newRow("1 - 2^-8") << (~std::uint64_t{0} << 56) << -1;
  QTest::newRow("1 + 2^-8") << (one | (one >> 8)) << 0;
  QTest::newRow("2") << one << 1;
  QTest::newRow("1/2") << one << -1;
}

// Thousands of consecutive extended values on either side of one, where the results come nearest
// zero, and of the places where the reduction changes: the ends of the range near one that needs
// no table row, a row's border, the binades next to one.
void NaturalLogTest::neighboursMatchMpfr() {
  QFETCH(std::uint64_t, significand);
  QFETCH(int, exponent);
  Argument above{significand, exponent};
  Argument below = Previous(above);
  for (int step = 0; step < 4000; ++step) {
    for (const Argument& x : {above, below}) {
      const QByteArray mismatch = MismatchAt(x);
      QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    }
    above = Next(above);
    below = Previous(below);
  }
}

// Seeded arguments within 2^-7 of one on both sides, their distances spread evenly over every
// scale from 2^-64 up.
void NaturalLogTest::nearOneAtRandomMatchesMpfr() {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const int shift = static_cast<int>(random() % 57);
    const std::uint64_t distance = (random() >> 7) >> shift;  // below 2^57
    const Argument above{(std::uint64_t{1} << 63) | (distance >> 1), 0};
    const Argument below{std::uint64_t{0} - distance, -1};
    for (const Argument& x : {above, below}) {
      if (x.significand >> 63 == 0) continue;  // a distance of zero
      const QByteArray mismatch = MismatchAt(x);
      QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    }
  }
}

// The exact path alone gives MPFR's bits however few fractional bits it starts with: too few
// leave the rounding open, and it goes on with twice as many until it is settled.
void NaturalLogTest::exactPathMatchesMpfrFromAnyPrecision() {
  int checked = 0;
  for (const Argument& x : Arguments()) {
    if (++checked % 3 != 0) continue;
    const SoftExtended exact = mpfr_reference::LogBits(x.significand, x.exponent);
    for (const std::size_t precision : {std::size_t{8}, std::size_t{70}, std::size_t{192}}) {
      QVERIFY2(
          SameBits(text::detail::ExactLogBits(x.significand, x.exponent, precision), exact),
          (Describe(x.significand, x.exponent) + " from " + QByteArray::number(precision) + " bits")
              .constData());
    }
  }
}

void NaturalLogTest::lnOneIsPositiveZero() {
  const std::uint64_t one = std::uint64_t{1} << 63;
  QVERIFY(SameBits(text::detail::CorrectlyRoundedLogBits(one, 0), SoftExtended()));
  QVERIFY(SameBits(text::detail::ExactLogBits(one, 0), SoftExtended()));
  QVERIFY(SameBits(text::detail::ExactLogBits(one, 0, 8), SoftExtended()));
}

QTEST_GUILESS_MAIN(NaturalLogTest)
#include "tst_natural_log.moc"
