// SPDX-License-Identifier: MIT
#include "tests/monkey/random_content.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QUrl>
#include <vector>

namespace monkey {

namespace {

// Builds random texts and wraps them, or images and addresses, as material to paste or drop. The
// header's RandomText chooses between plain numbers, times, odd texts, long digit runs and mixed
// characters, and RandomMimeContent packs such a text into a QMimeData with a description
// shortened by Quoted. Each draw advances the caller's RandomStream, so adding, dropping or
// reordering a draw changes what later draws give for the same seed.
QString RandomDigits(RandomStream& random, int count) {
  QString digits;
  for (int i = 0; i < count; ++i) digits += QChar(QLatin1Char('0' + random.below(10)));
  return digits;
}

QString RandomNumberText(RandomStream& random, Marks marks) {
  QString text;
  if (random.percent(15)) text += QLatin1Char('-');
  text += RandomDigits(random, random.between(1, 5));
  if (random.percent(60)) {
    // The inner draw happens only in the 20 percent case. With a decimal point as the locale's
    // mark, a point comes out about 90 percent of the time and a comma 10.
    const QChar mark =
        random.percent(80) ? marks.decimal : QChar(QLatin1Char(random.percent(50) ? ',' : '.'));
    // Zero digits is a wanted outcome: the text then ends in its mark, as in "12,".
    text += mark + RandomDigits(random, random.between(0, 3));
  }
  return text;
}

QString RandomTimeText(RandomStream& random, Marks marks) {
  const QChar mark =
      random.percent(80) ? marks.time : QChar(QLatin1Char(random.percent(50) ? ':' : '.'));
  QString text = RandomDigits(random, random.between(1, 2));
  // One to three groups follow the first, so a text has two to four, such as "7:30" or
  // "1:22:3:44". No group is held below 60.
  const int groups = random.between(1, 3);
  for (int i = 0; i < groups; ++i) text += mark + RandomDigits(random, random.between(1, 2));
  return text;
}

}  // namespace

QString RandomText(RandomStream& random, Marks marks) {
  // Edge cases that random digits would rarely hit: 1e400 is beyond a double, 2147483648 is one
  // above the largest 32-bit int and -2147483649 one below the smallest.
  static const std::vector<QString> kOdd{
      QString(),
      QStringLiteral(" "),
      QStringLiteral("inf"),
      QStringLiteral("-inf"),
      QStringLiteral("nan"),
      QStringLiteral("1e400"),
      QStringLiteral("-0"),
      QStringLiteral("0"),
      QStringLiteral("1,2,3"),
      QStringLiteral("1.2.3"),
      QStringLiteral("+5"),
      QStringLiteral("--1"),
      QStringLiteral("ÆØÅ æøå"),
      QStringLiteral("\t7"),
      QStringLiteral("\n5\n"),
      QStringLiteral("12 34"),
      QStringLiteral("0x1F"),
      QStringLiteral("١٢٣"),
      QStringLiteral("99:99:99"),
      QStringLiteral("23:59:59"),
      QStringLiteral("2147483648"),
      QStringLiteral("-2147483649"),
      QStringLiteral("1000000"),
      QStringLiteral("_"),
  };
  // Numbers take two of the six values, the other kinds one each.
  switch (random.below(6)) {
    case 0:
    case 1:
      return RandomNumberText(random, marks);
    case 2:
      return RandomTimeText(random, marks);
    case 3:
      return random.pick(kOdd);
    case 4:
      // Twenty digits can already exceed 64 bits, and 400 digits normally exceed the range of a
      // double.
      return RandomDigits(random, random.pick(std::vector<int>{20, 40, 400, 5000}));
    default: {
      QString mixed;
      static const QString kChars = QStringLiteral("0123456789,.:- +eEaZæ_/");
      const int length = random.between(1, 12);
      for (int i = 0; i < length; ++i) mixed += kChars[random.below(int(kChars.size()))];
      return mixed;
    }
  }
}

RandomContent RandomMimeContent(RandomStream& random, Marks marks, bool allowNoData) {
  RandomContent content;
  // Kind 9 is the default branch below, so without allowNoData the highest draw is 8 and the data
  // is never null.
  const int kind = random.below(allowNoData ? 10 : 9);
  auto data = std::make_unique<QMimeData>();
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const QString text = RandomText(random, marks);
      data->setText(text);
      content.description = QStringLiteral("text ") + Quoted(text);
      break;
    }
    case 4:
      data->setText(QString());
      content.description = QStringLiteral("empty text");
      break;
    case 5: {
      QImage image(random.between(1, 64), random.between(1, 64), QImage::Format_ARGB32);
      // fromRgb ignores the alpha bits of the draw, so the image is opaque.
      image.fill(QColor::fromRgb(static_cast<QRgb>(random.next())));
      data->setImageData(image);
      content.description = QStringLiteral("image %1x%2").arg(image.width()).arg(image.height());
      break;
    }
    case 6: {
      const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/tmp/monkey 12,5.txt")),
                             QUrl(QStringLiteral("https://www.example.com/5"))};
      data->setUrls(urls);
      content.description = QStringLiteral("file and web addresses");
      break;
    }
    case 7: {
      const QString text = RandomText(random, marks);
      // The same text is offered as an address and as plain text, so the receiver must choose
      // between them.
      data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/") + text)});
      data->setText(text);
      content.description = QStringLiteral("file address with text ") + Quoted(text);
      break;
    }
    case 8: {
      const QString text = RandomText(random, marks);
      // No plain text is set, so hasText() is false and only a receiver that reads HTML finds the
      // text.
      data->setHtml(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"));
      content.description = QStringLiteral("HTML only, ") + Quoted(text);
      break;
    }
    default:
      // The pointer stays null, unlike the empty text above, so a caller that allows this must
      // test it before use.
      data.reset();
      content.description = QStringLiteral("no data");
      break;
  }
  content.data = std::move(data);
  return content;
}

QString Quoted(const QString& text) {
  QString shown;
  // The cut counts characters of the source, before escaping, so the shown part can be longer than
  // 40. A run of 400 digits shows 40 of them and then "...(400 chars)". Escaping line breaks keeps
  // a description on one line.
  for (QChar c : text.left(40)) {
    if (c == QLatin1Char('\n')) {
      shown += QStringLiteral("\\n");
    } else if (c == QLatin1Char('\t')) {
      shown += QStringLiteral("\\t");
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      shown += QLatin1Char('\\') + c;
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  if (text.size() > 40) shown += QStringLiteral("...(%1 chars)").arg(text.size());
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

}  // namespace monkey
