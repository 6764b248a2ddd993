// SPDX-License-Identifier: MIT
#include <QImage>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

#include "shared/controls/bevel.h"
#include "shared/controls/etched_group_box.h"
#include "shared/controls/string_grid.h"

namespace {

// Colours no style picks, one for each role that a line or a fill is drawn in.
const QColor kWindow(0xd0, 0xd8, 0xe0);
const QColor kButton(0xc0, 0xe0, 0xc0);
const QColor kBase(0xff, 0xff, 0xf0);
const QColor kLight(0xf0, 0xe0, 0x20);
const QColor kDark(0x80, 0x10, 0x10);
const QColor kShadow(0x10, 0x20, 0x80);

QPalette MarkedPalette() {
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, kWindow);
    palette.setColor(group, QPalette::Button, kButton);
    palette.setColor(group, QPalette::Base, kBase);
    palette.setColor(group, QPalette::Light, kLight);
    palette.setColor(group, QPalette::Dark, kDark);
    palette.setColor(group, QPalette::Shadow, kShadow);
  }
  return palette;
}

struct Run {
  QRgb colour;
  int length;
};

// The runs of equal pixels met from a point in steps, without those of the window's colour at
// either end.
QList<Run> RunsAlong(const QImage& picture, QPoint from, QPoint step, int count) {
  QList<Run> runs;
  for (QPoint at = from; count-- > 0 && picture.valid(at); at += step) {
    const QRgb colour = picture.pixel(at);
    if (!runs.isEmpty() && runs.last().colour == colour) {
      ++runs.last().length;
    } else {
      runs.append({colour, 1});
    }
  }
  while (!runs.isEmpty() && runs.first().colour == kWindow.rgb()) runs.removeFirst();
  while (!runs.isEmpty() && runs.last().colour == kWindow.rgb()) runs.removeLast();
  return runs;
}

QString Described(const QList<Run>& runs) {
  QStringList parts;
  for (const Run& run : runs) {
    parts << QStringLiteral("%1×%2").arg(run.colour & 0xffffff, 6, 16, QChar('0')).arg(run.length);
  }
  return parts.join(' ');
}

// A line of the picture, across (a row of pixels) or down (a column), through a point of the
// parts' coordinates and over a stretch of them, its ends included.
struct Scan {
  QString name;
  QPoint through;
  int from;
  int to;
  Qt::Orientation direction;
  QList<QColor> expected;  // the colours met in order, without the window's colour at the ends
};

// The fixed cells: light above and left, dark below and right, then the shadow-coloured line.
QList<QColor> FixedCells(int count) {
  QList<QColor> colours;
  for (int i = 0; i < count; ++i) colours << kLight << kButton << kDark << kShadow;
  return colours;
}

QList<QColor> BodyCells(int count, const QColor& gridLine) {
  QList<QColor> colours;
  for (int i = 0; i < count; ++i) colours << kBase << gridLine;
  return colours;
}

constexpr int kColumns = 5;
constexpr int kRows = 5;

}  // namespace

// The grid's lines, the bevel's and the etched frame's come out with one width throughout a
// picture at every scale, whole device pixels each, and the fills between them meet them
// without a gap. The parts lie at places whose device pixels start part-way at a fractional
// scale, as in the programs' windows.
class TestEvenLines : public QObject {
  Q_OBJECT

 private slots:
  void oneWidthThroughout_data() {
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
      QTest::newRow(QByteArray::number(scale)) << scale;
  }
  void oneWidthThroughout() {
    QFETCH(qreal, scale);
    QWidget window;
    window.setPalette(MarkedPalette());
    window.resize(400, 260);
    auto* grid = new controls::StringGrid(kColumns, kRows, &window);
    grid->setDefaultColumnWidth(62);
    grid->setDefaultRowHeight(16);
    grid->setGeometry(25, 129, 337, 120);
    grid->selectionModel()->clearSelection();
    auto* bevel = new controls::Bevel(QRect(25, 17, 201, 81), &window);
    auto* etched = new controls::EtchedGroupBox(&window);
    etched->setGeometry(233, 23, 113, 57);

    QImage picture(window.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(kWindow);
    window.render(&picture);

    QStyleOptionViewItem option;
    option.initFrom(grid);
    const QColor gridLine = QColor::fromRgba(
        static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
    const auto cell = [&](int col, int row) {
      return grid->cellRect(col, row).translated(grid->pos());
    };
    QList<Scan> scans;
    for (int row = 0; row < kRows; ++row) {
      const QRect first = cell(0, row);
      const QRect last = cell(kColumns - 1, row);
      scans.append(
          {QStringLiteral("row %1").arg(row), first.center(), first.left(), last.right() + 1,
           Qt::Horizontal,
           row == 0 ? FixedCells(kColumns) : FixedCells(1) + BodyCells(kColumns - 1, gridLine)});
    }
    for (int col = 0; col < kColumns; ++col) {
      const QRect first = cell(col, 0);
      const QRect last = cell(col, kRows - 1);
      scans.append({QStringLiteral("column %1").arg(col), first.center(), first.top(),
                    last.bottom() + 1, Qt::Vertical,
                    col == 0 ? FixedCells(kRows) : FixedCells(1) + BodyCells(kRows - 1, gridLine)});
    }
    const QRect box = bevel->geometry();
    scans.append({"bevel across",
                  box.center(),
                  box.left() - 2,
                  box.right() + 2,
                  Qt::Horizontal,
                  {kDark, kWindow, kLight}});
    scans.append({"bevel down",
                  box.center(),
                  box.top() - 2,
                  box.bottom() + 2,
                  Qt::Vertical,
                  {kDark, kWindow, kLight}});
    const QRect frame = etched->geometry();
    const QList<QColor> etchedEdges{kDark, kLight, kWindow, kDark, kLight};
    scans.append({"etched frame across", frame.center(), frame.left() - 2, frame.right() + 2,
                  Qt::Horizontal, etchedEdges});
    scans.append({"etched frame down", frame.center(), frame.top(), frame.bottom() + 2,
                  Qt::Vertical, etchedEdges});

    const QList<QRgb> lineColours{kLight.rgb(), kDark.rgb(), kShadow.rgb(), gridLine.rgb()};
    QMap<int, QStringList> widths;  // each width met, with the scans it was met in
    for (const Scan& scan : scans) {
      const bool across = scan.direction == Qt::Horizontal;
      const int start = qRound(scan.from * scale);
      const int end = qRound((scan.to + 1) * scale);
      const int middle = qRound((across ? scan.through.y() : scan.through.x()) * scale + scale / 2);
      const QList<Run> runs =
          RunsAlong(picture, across ? QPoint(start, middle) : QPoint(middle, start),
                    across ? QPoint(1, 0) : QPoint(0, 1), end - start);
      QList<QColor> met;
      for (const Run& run : runs) {
        met << QColor(run.colour);
        if (lineColours.contains(run.colour)) widths[run.length] << scan.name;
      }
      if (met != scan.expected) QFAIL(qPrintable(scan.name + ": " + Described(runs)));
    }
    QStringList described;
    for (auto width = widths.begin(); width != widths.end(); ++width) {
      width.value().removeDuplicates();
      described << QStringLiteral("%1 px in %2").arg(width.key()).arg(width.value().join(", "));
    }
    QVERIFY2(widths.size() == 1, qPrintable(described.join("; ")));
  }
};

QTEST_MAIN(TestEvenLines)
#include "tst_even_lines.moc"
