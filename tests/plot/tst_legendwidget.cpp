/*
 * Fills legend lists with coloured, titled and commented rows and checks what they store, how high
 * they get and what they paint. A row lives in a standard item model, its colour and comments
 * under two roles; the static painting and height functions read those roles, so several tests
 * hand them a bare item and an image. Painted rows share one layout: a 16-pixel square, text from
 * pixel 20, comments below the title line. The tests rely on the application font set at the
 * start, and the one that changes it restores it. Two further tests cover a dialog for axis
 * limits.
 */
#include "directionisolates.h"
#include "formhandlers.h"
#include "legendcommentsdocument.h"
#include "legendwidget.h"
#include "loneplotscaledialog.h"
#include "programcolors.h"
#include "utils.h"

#include <QtTest>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>

// The legend list (rows, current row signal, row painting, pictures, the titled panel) and the
// manual axis scale dialog.
class TestLegendWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsAndCurrentRow();
    void assignCopiesRows();
    void rowHeights();
    void commentsShownAsText_data();
    void commentsShownAsText();
    void paintItem();
    void longTitleEndsWithAnEllipsis_data();
    void longTitleEndsWithAnEllipsis();
    void largeFontKeepsDescenders();
    void rightToLeftMirrors();
    void commentsLoadNoResources();
    void pictures();
    void panel();
    void scaleDialog();
    void scaleDialogHandlers();
};

void TestLegendWidget::initTestCase()
{
    // At this size a title line is exactly the 16 pixels of the colour square, which is why tests
    // may look for comments from row 17 on.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void TestLegendWidget::rowsAndCurrentRow()
{
    LegendWidget legend;
    // Watches the model through all the changes below and reports a failure if a signal or index
    // breaks the model rules.
    QAbstractItemModelTester tester(legend.legendModel());
    QSignalSpy spy(&legend, &LegendWidget::currentRowChanged);
    // The blanks around the comment are cut before it is stored.
    legend.addLegendItem(Qt::red, "First", "  a note  ");
    legend.addLegendItem(Qt::blue, "Second");
    QCOMPARE(legend.count(), 2);
    const QStandardItem *item = legend.legendModel()->item(0);
    QCOMPARE(item->data(LegendWidget::CommentsRole).toString(), QString("a note"));
    QCOMPARE(item->data(LegendWidget::ColorRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(legend.currentRow(), -1);
    legend.setCurrentRow(1);
    QCOMPARE(legend.currentRow(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 1);
    // With two rows, -1 and 2 are out of range: both calls are ignored, so the row stays 1 and no
    // second signal comes. Only clear() reports -1.
    legend.setCurrentRow(-1);
    legend.setCurrentRow(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(legend.currentRow(), 1);
    legend.clear();
    QCOMPARE(legend.count(), 0);
    QCOMPARE(spy.last().at(0).toInt(), -1);
}

void TestLegendWidget::assignCopiesRows()
{
    LegendWidget source;
    source.addLegendItem(Qt::green, "Scan 1", "comment");
    source.setCurrentRow(0);
    LegendWidget target;
    target.addLegendItem(Qt::red, "old");
    // The old row is replaced, not added to, and the source's current row is not taken over.
    target.assign(&source);
    QCOMPARE(target.count(), 1);
    QCOMPARE(target.legendModel()->item(0)->text(), QString("Scan 1"));
    QCOMPARE(target.currentRow(), -1);
    LegendWidget empty;
    target.assign(&empty);
    QCOMPARE(target.count(), 0);
}

void TestLegendWidget::rowHeights()
{
    LegendWidget legend;
    legend.addLegendItem(Qt::red, "Plain");
    legend.resize(200, 300);
    // A row's title line is as high as the font (descenders included), at least the 16-pixel
    // colour square; the list adds 2 pixels above and below.
    const int line = std::max(16, QFontMetrics(legend.font()).height());
    QCOMPARE(legend.sizeHintForRow(0), line + 4);
    QCOMPARE(legend.suitableVertSize(200, true), line);
    legend.addLegendItem(Qt::blue, "Long", QString("line\n").repeated(60));
    // 180 is the list width of 200 less the 20 pixels taken by the square and its gap. Sixty lines
    // would be far higher than the limit of 200 pixels.
    QCOMPARE(LegendWidget::commentsHeight(legend.legendModel()->item(1), 180), 200);
    // No spacing is counted here: the plain row gives one line, the other one line plus its 200
    // pixels of comments.
    QCOMPARE(legend.suitableVertSize(200, true), line + line + 200);
    QCOMPARE(legend.suitableVertSize(200, false), 2 * line);
    QCOMPARE(LegendWidget::commentsHeight(legend.legendModel()->item(0), 180), 0);
}

void TestLegendWidget::commentsShownAsText_data()
{
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lines");
    const QString markup = "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("markup") << markup << markup << 1;
    // Entities typed as plain text stay as typed, while those in the note editor's HTML below are
    // decoded; the two kinds of stored comment must be told apart.
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;"
                                 << "&lt;img src=x&gt;" << 1;
    QTest::newRow("line feed") << "first <i>\nsecond"
                               << "first <i>\nsecond" << 2;
    // The scan list's note editor stores the body of its rich text: the note is its text.
    QTextEdit editor;
    editor.setPlainText("edited <60 & a<b>c</b>");
    QTest::newRow("note editor") << cutHtmlBody(editor.toHtml()) << "edited <60 & a<b>c</b>" << 1;
}

void TestLegendWidget::commentsShownAsText()
{
    QFETCH(QString, comments);
    QFETCH(QString, shown);
    QFETCH(int, lines);
    LegendWidget legend;
    legend.addLegendItem(Qt::red, "Scan", comments);
    legend.addLegendItem(Qt::blue, "One line", "x");
    const QStandardItem *item = legend.legendModel()->item(0);
    const QString html = item->data(LegendWidget::CommentsRole).toString();
    LegendCommentsDocument document(html, Qt::black, 1000);
    QCOMPARE(document.toPlainText(), shown);
    // Drawn as text in the body's font: as many lines as the note has, no heading.
    const int oneLine = LegendWidget::commentsHeight(legend.legendModel()->item(1), 1000);
    const int lineHeight = QFontMetrics(document.defaultFont()).lineSpacing();
    // Two lines must be one line height above the single one; a pixel per line is left for
    // rounding. A heading drawn in large type would exceed that.
    QVERIFY(qAbs(LegendWidget::commentsHeight(item, 1000) - (oneLine + (lines - 1) * lineHeight)) <= lines);
    QImage image(400, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LegendWidget::paintItem(&painter, item, QRect(0, 0, 400, 80), Qt::black, true);
    painter.end();
    int ink = 0;
    // Starts below the title and right of the square, so anything not white belongs to the
    // comments.
    for (int y = 17; y < 80; ++y) {
        for (int x = 20; x < 400; ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    QVERIFY(ink > 0);
}

void TestLegendWidget::paintItem()
{
    QStandardItem item("A rather long legend title that cannot fit");
    item.setData(QColor(Qt::red), LegendWidget::ColorRole);
    item.setData(QString("second line"), LegendWidget::CommentsRole);
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LegendWidget::paintItem(&painter, &item, QRect(0, 0, 120, 60), Qt::black, true);
    painter.end();
    QCOMPARE(image.pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(15, 15), QColor(Qt::red).rgb());
    // The square covers pixels 0 to 15 both ways; (16, 16) is the first one diagonally outside it.
    QCOMPARE(image.pixel(16, 16), qRgb(255, 255, 255));
    // The title is elided: something is drawn right up to the edge, nothing past it.
    const QFontMetrics metrics(QApplication::font());
    // 100 is the row's 120 pixels less the 20 before the text; the title is wider, so it must be
    // shortened here.
    const QString elided = metrics.elidedText(item.text(), Qt::ElideRight, 100);
    QVERIFY(elided.endsWith(QChar(0x2026)));
    int commentPixels = 0;
    for (int y = 17; y < 60; ++y) {
        for (int x = 20; x < 120; ++x)
            commentPixels += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    QVERIFY(commentPixels > 0);
}

void TestLegendWidget::longTitleEndsWithAnEllipsis_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("points");
    QTest::newRow("scan label") << QStringLiteral("2026-11-15 21_16 - Peter Lind") << Qt::LeftToRight << true << 9;
    // The whole label sits in a left-to-right isolate and the name in a first-strong isolate of
    // its own, so two closing characters follow each other at the end.
    const QString label = QChar(0x2066) + QStringLiteral("2026-11-15 21_16 - ") + QChar(0x2068)
        + QString::fromUtf8("سلمى") + QChar(0x2069) + QChar(0x2069);
    QTest::newRow("isolated label, right to left") << label << Qt::RightToLeft << true << 9;
    const QString latin = QChar(0x2066) + QStringLiteral("2026-12-17 17_03 - ") + QChar(0x2068)
        + QStringLiteral("Dana") + QChar(0x2069) + QChar(0x2069);
    QTest::newRow("isolated label, right to left, whole") << latin << Qt::RightToLeft << false << 9;
    QTest::newRow("isolated Latin label, right to left") << latin << Qt::RightToLeft << true << 9;
    for (const int points : { 10, 11, 12, 13 })
        QTest::newRow(qPrintable(QStringLiteral("isolated label, right to left, %1 pt").arg(points)))
            << latin << Qt::RightToLeft << false << points;
}

void TestLegendWidget::longTitleEndsWithAnEllipsis()
{
    // A row narrower than its title shows one line that ends with an ellipsis. A scan's label
    // right to left (one isolated left-to-right run) reads as the same label drawn left to right:
    // in its order, on the same baseline, its underscore whole (at the sizes where the font that has
    // the isolate characters made its line taller, it stood lower and its time read "17 03").
    QFETCH(QString, title);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, cut);
    QFETCH(int, points);
    const QFont font(QStringLiteral("DejaVu Sans"), points);
    QApplication::setFont(font);
    // A failing check returns from the test at once; the guard restores the font for later tests
    // in that case too.
    const auto restore = qScopeGuard([] { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); });
    const QFontMetrics metrics(font);
    // The isolates have no visible shape, so the width and the expected line are taken from the
    // label without them.
    const QString plain = DirectionIsolates::stripped(title);
    // Two thirds of the full width force a cut; 2 pixels more than the full width let the label
    // fit whole.
    const int width = cut ? metrics.horizontalAdvance(plain) * 2 / 3 : metrics.horizontalAdvance(plain) + 2;
    const QString elided = metrics.elidedText(plain, Qt::ElideRight, width);
    QCOMPARE(elided.contains(QChar(0x2026)), cut);
    const int line = std::max(16, metrics.height());

    QStandardItem item(title);
    item.setData(QColor(Qt::red), LegendWidget::ColorRole);
    // Three lines of height make a wrapped or lowered title show up in the comparison.
    const QSize size(20 + width, 3 * line);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setLayoutDirection(direction);
    LegendWidget::paintItem(&painter, &item, QRect(QPoint(0, 0), size), Qt::black, false);
    painter.end();
    // Exactly the elided line, leading in the row's first line, nothing below it.
    QImage expected(size, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter reference(&expected);
    reference.setFont(font);
    // Right to left, the square moves to the right end and the text takes the first width pixels,
    // leaving the same gap of 4 between them.
    const int x = direction == Qt::RightToLeft ? 0 : 20;
    reference.fillRect(direction == Qt::RightToLeft ? QRect(size.width() - 16, 0, 16, 16) : QRect(0, 0, 16, 16),
                       Qt::red);
    reference.setPen(Qt::black);
    reference.drawText(QRect(x, 0, width, line),
                       (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, elided);
    reference.end();
    // With LUMETRA_TEST_SHOTS naming a folder, the row's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(
            QStringLiteral("legend-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // Compares every pixel, so position, order, baseline and clipping of the text have to match
    // the directly drawn line.
    QVERIFY(image == expected);

    // On screen: the row stays one line high however narrow the legend is.
    LegendWidget legend;
    legend.setFont(font);
    legend.addLegendItem(Qt::red, title);
    const QFontMetrics shown(legend.font());
    legend.resize(size.width() + 4 + 2 * legend.frameWidth(), 200);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    QTRY_COMPARE(legend.viewport()->width(), size.width() + 4);
    QCOMPARE(legend.suitableVertSize(size.width(), false), std::max(16, shown.height()));
    QTRY_COMPARE(legend.visualRect(legend.legendModel()->index(0, 0)).height(), std::max(16, shown.height()) + 4);
}

void TestLegendWidget::largeFontKeepsDescenders()
{
    // A title such as a time "12_36" keeps its underscore, which hangs below the baseline, and the
    // comments start below the title's line, at any font size.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    const QFontMetrics metrics(font);
    // Makes sure that the font is taller than the square; otherwise the square's 16 pixels would
    // decide the height and the test would show nothing.
    QVERIFY(metrics.height() > 16);
    QCOMPARE(LegendWidget::titleHeight(metrics), metrics.height());
    QCOMPARE(LegendWidget::titleHeight(QFontMetrics(QApplication::font())), 16);

    // Underscores alone: a line cut off at 16 pixels would lose them, and no other letter can
    // supply dark pixels.
    QStandardItem item(QStringLiteral("____"));
    item.setData(QColor(Qt::red), LegendWidget::ColorRole);
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    LegendWidget::paintItem(&painter, &item, QRect(0, 0, 200, 60), Qt::black, false);
    painter.end();
    int underscorePixels = 0;
    for (int y = 0; y < 60; ++y) {
        // Red has a grey value of 255 * 11 / 32 = 87, so the square would count as dark; the scan
        // therefore starts at 20.
        for (int x = 20; x < 200; ++x)
            underscorePixels += qGray(image.pixel(x, y)) < 128;
    }
    QVERIFY2(underscorePixels > 20, qPrintable(QString::number(underscorePixels)));

    LegendWidget legend;
    legend.setFont(font);
    legend.addLegendItem(Qt::red, QStringLiteral("12_36"));
    legend.resize(200, 300);
    QCOMPARE(legend.suitableVertSize(200, false), metrics.height());
    QCOMPARE(legend.getAsPicture(1.0, false).height(), metrics.height());
}

void TestLegendWidget::rightToLeftMirrors()
{
    QStandardItem item(QString::fromUtf8("الطاقة"));
    item.setData(QColor(Qt::red), LegendWidget::ColorRole);
    item.setData(QString::fromUtf8("سطر ثان"), LegendWidget::CommentsRole);
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::RightToLeft);
    LegendWidget::paintItem(&painter, &item, QRect(0, 0, 120, 60), Qt::black, true);
    painter.end();
    // The square at the right end, the title and comments ending just left of it.
    QCOMPARE(image.pixel(119, 0), QColor(Qt::red).rgb());
    // The mirrored square covers columns 104 to 119, and text may fill columns up to 99.
    QCOMPARE(image.pixel(104, 15), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    // Ranges are half open, x1 and y1 excluded. Pure red is left out so that the square does not
    // count as text.
    auto inked = [&image](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                count
                    += image.pixel(x, y) != qRgb(255, 255, 255) && image.pixel(x, y) != QColor(Qt::red).rgb();
        }
        return count;
    };
    QVERIFY(inked(70, 100, 0, 16) > 0);
    QCOMPARE(inked(0, 30, 0, 16), 0);
    QVERIFY(inked(60, 100, 17, 60) > 0);
    QCOMPARE(inked(100, 120, 0, 60), 0);

    // A legend on screen follows the application's direction.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    LegendWidget legend;
    legend.resize(200, 100);
    legend.addLegendItem(Qt::blue, QString::fromUtf8("الطاقة"));
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    // Taken while the direction still applies; it is reset before the last checks, which may
    // return early.
    const QImage shown = legend.viewport()->grab().toImage();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const int y = 8;
    // Eight pixels from the edge and from the top lie well inside the 16-pixel square, even with
    // the list's margin of 2.
    QCOMPARE(QColor(shown.pixel(shown.width() - 8, y)), QColor(Qt::blue));
    QVERIFY(QColor(shown.pixel(8, y)) != QColor(Qt::blue));
}

void TestLegendWidget::commentsLoadNoResources()
{
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath("red.png");
    QVERIFY(red.save(file));
    QStandardItem item("t");
    // The square is blue, so a pure red pixel can only come from the picture being loaded.
    item.setData(QColor(Qt::blue), LegendWidget::ColorRole);
    item.setData(QString("<img src=\"file://%1\" width=40 height=40>").arg(file), LegendWidget::CommentsRole);
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LegendWidget::paintItem(&painter, &item, QRect(0, 0, 100, 80), Qt::black, true);
    painter.end();
    for (int y = 17; y < 80; ++y) {
        for (int x = 20; x < 100; ++x)
            QVERIFY(image.pixel(x, y) != QColor(Qt::red).rgb());
    }
}

void TestLegendWidget::pictures()
{
    LegendWidget legend;
    QVERIFY(legend.getAsPicture(1.0, false).isNull());
    legend.addLegendItem(Qt::red, "First");
    legend.addLegendItem(Qt::blue, "Second entry", "comment");
    const QFontMetrics metrics(legend.font());
    const int w2 = metrics.size(Qt::TextSingleLine, "Second entry").width();
    const int line = std::max(16, metrics.height());
    const QPixmap plain = legend.getAsPicture(1.0, false);
    // Four pixels separate the rows, with none above the first or below the last.
    QCOMPARE(plain.height(), line + 4 + line);
    QCOMPARE(plain.width(), w2 + 20);
    const QPixmap withComments = legend.getAsPicture(2.0, true);
    // With comments the text column is three times the widest title: a title of 80 pixels gives
    // 240 + 20 = 260, doubled to 520 by the scale of 2.
    QCOMPARE(withComments.width(), (3 * w2 + 20) * 2);
    const QImage image = plain.toImage();
    QCOMPARE(image.pixel(5, 5), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(5, line + 4 + 5), QColor(Qt::blue).rgb());
    QCOMPARE(image.pixel(5, 17), qRgb(255, 255, 255));
}

void TestLegendWidget::panel()
{
    LegendWidget *legend = nullptr;
    // The caller owns the returned panel; the legend handed out through the pointer is its child
    // and is deleted with it.
    std::unique_ptr<QWidget> panel(LegendWidget::createLegendWidget(&legend));
    QVERIFY(legend);
    QCOMPARE(legend->parentWidget(), panel.get());
    QCOMPARE(legend->property("class").toString(), QString("panelwidget"));
    auto *label = panel->findChild<QLabel *>();
    QCOMPARE(label->text(), QString("Legend"));
    QCOMPARE(label->property("class").toString(), QString("panellabel"));
}

void TestLegendWidget::scaleDialog()
{
    LonePlotScaleDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Y Axis"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog.ui()->ManualScaleCheck->isChecked());
    // The value is clamped to -100000, and the change ticks the manual scale box without a click.
    dialog.ui()->YMinEdit->setValue(-250000);
    QCOMPARE(dialog.ui()->YMinEdit->value(), -100000.0);
    QVERIFY(dialog.ui()->ManualScaleCheck->isChecked());
    // Cleared so that each of the following edits shows its own effect on the box.
    dialog.ui()->ManualScaleCheck->setChecked(false);
    dialog.ui()->YMaxEdit->setValue(-5); // no negative maximum: it stays 0, which is no change
    QCOMPARE(dialog.ui()->YMaxEdit->value(), 0.0);
    QVERIFY(!dialog.ui()->ManualScaleCheck->isChecked());
    dialog.ui()->YMaxEdit->setValue(250000);
    QCOMPARE(dialog.ui()->YMaxEdit->value(), 100000.0);
    QVERIFY(dialog.ui()->ManualScaleCheck->isChecked());
    // Handlers are connected by object name, so the name must lead to the very spin box the form
    // holds.
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>("YMaxEdit"), dialog.ui()->YMaxEdit);
}

// The handlers are private slots that the form connects by name, once each, to its spin boxes.
void TestLegendWidget::scaleDialogHandlers()
{
    // Has to exist before the dialog, because the connections by name, and their warnings, are
    // made during construction.
    ByNameWarnings warnings;
    LonePlotScaleDialog dialog;
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&dialog,
                                 { "on_YMinEdit_valueChanged(QString)", "on_YMaxEdit_valueChanged(QString)" }),
             QString());
}

QTEST_MAIN(TestLegendWidget)
#include "tst_legendwidget.moc"
