#include "pagednavigationwidget.h"
#include "widgettest.h"

#include <QPainter>
#include <QtTest>

class TestPagedNavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::pinFont(); }
    void rows_data();
    void rows();
    void setNavigation();
    void clicks();
    void widening();

private:
    static QString row(const QVector<PagedNavigationBlock> &blocks);
};

QString TestPagedNavigationWidget::row(const QVector<PagedNavigationBlock> &blocks)
{
    QStringList texts;
    for (const PagedNavigationBlock &block : blocks)
        texts.append(block.text);
    return texts.join(QLatin1Char(' '));
}

void TestPagedNavigationWidget::rows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    const QString gap(QChar(0x2026));
    QTest::newRow("middle") << 100 << 50 << 260
                            << QStringLiteral("1 %1 46 47 48 49 50 51 52 53 54 %1 100").arg(gap);
    QTest::newRow("first") << 100 << 1 << 260 << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 %1 100").arg(gap);
    QTest::newRow("last") << 100 << 100 << 260
                          << QStringLiteral("1 %1 90 91 92 93 94 95 96 97 98 99 100").arg(gap);
    QTest::newRow("five in 60") << 5 << 3 << 60 << QStringLiteral("1 %1 3 %1 5").arg(gap);
    QTest::newRow("fits") << 5 << 3 << 100 << QStringLiteral("1 2 3 4 5");
    QTest::newRow("none") << 0 << 1 << 100 << QString();
}

void TestPagedNavigationWidget::rows()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, width);
    QFETCH(QString, expected);
    // Every block 20 pixels wide: texts of 14 pixels and side margins of 3.
    const auto blocks
        = PagedNavigationWidget::layoutBlocks(count, current, width, 3, [](const QString &) { return 14; });
    QCOMPARE(row(blocks), expected);
    int x = blocks.isEmpty() ? 0 : blocks.first().x;
    for (const PagedNavigationBlock &block : blocks) {
        QCOMPARE(block.width, 20);
        QCOMPARE(block.x, x);
        x += block.width;
    }
    if (!blocks.isEmpty())
        QCOMPARE(blocks.first().x, (width - blocks.size() * 20) / 2);
}

void TestPagedNavigationWidget::setNavigation()
{
    PagedNavigationWidget bar;
    bar.setNavigation(5, 9);
    QCOMPARE(bar.currentPage(), 5);
    bar.setNavigation(1000001, 1);
    QCOMPARE(bar.pageCount(), 5);
    bar.setNavigation(0, 1);
    QCOMPARE(bar.currentPage(), 1);
    bar.resize(200, 20);
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    bar.paintTo(painter, picture.rect());
    QVERIFY(bar.blocks().isEmpty());
    QCOMPARE(bar.sizeHint().height(), 12 + 6);
}

void TestPagedNavigationWidget::clicks()
{
    PagedNavigationWidget bar;
    bar.resize(120, 24);
    bar.setNavigation(40, 20);
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        bar.paintTo(painter, picture.rect());
    }
    QSignalSpy selected(&bar, &PagedNavigationWidget::pageSelected);
    const QVector<PagedNavigationBlock> blocks = bar.blocks();
    QVERIFY(blocks.size() >= 5);
    const PagedNavigationBlock &gap = blocks.at(1);
    QCOMPARE(gap.page, -1);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(gap.x + gap.width / 2, 10));
    QCOMPARE(selected.count(), 0);
    for (const PagedNavigationBlock &block : blocks) {
        if (block.page == 20)
            QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(block.x + 1, 10));
    }
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 20);
    widgettest::moveMouse(&bar, QPoint(blocks.last().x + 2, 10));
    QCOMPARE(bar.hoveredPage(), 40);
    {
        QPainter painter(&picture);
        bar.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture.scaled(picture.size() * 3), QStringLiteral("pagednavigationwidget"));
    QCOMPARE(picture.pixelColor(blocks.last().x + 1, 12), bar.palette().color(QPalette::Highlight));
}

void TestPagedNavigationWidget::widening()
{
    PagedNavigationWidget bar;
    bar.setNavigation(30, 15);
    QImage narrow(100, 20, QImage::Format_RGB32);
    {
        QPainter painter(&narrow);
        bar.paintTo(painter, narrow.rect());
    }
    QVERIFY(bar.blocks().size() < 30);
    QImage wide(1000, 20, QImage::Format_RGB32);
    {
        QPainter painter(&wide);
        bar.paintTo(painter, wide.rect());
    }
    QCOMPARE(bar.blocks().size(), 30);
}

QTEST_MAIN(TestPagedNavigationWidget)
#include "tst_pagednavigationwidget.moc"
