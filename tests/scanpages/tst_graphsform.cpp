#include "appconfig.h"
#include "graphsform.h"
#include "lineplotwidget.h"
#include "lumetraresources.h"
#include "multiplotwidget.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// The full-screen copy of a recording's plots: what it copies, its window, the Back button and
// the time scale that follows the length of the recording.
class TestGraphsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copiesTheSourceAndClosesOnBack();
    void coversTheScreenWithAReadableBack();
    void backKeepsClearOfThePlots_data();
    void backKeepsClearOfThePlots();
    void scaleFollowsTheLength_data();
    void scaleFollowsTheLength();

private:
    QTemporaryDir m_home;
};

namespace {

constexpr uint kStart = 1600000000;

void feed(MultiPlotWidget &stack, int count)
{
    for (int i = 0; i < count; ++i)
        stack.addValues(1000 + (i % 17) * 5, 50 + (i % 11), int(kStart) + i, false);
}

} // namespace

void TestGraphsForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    lumetraInitResources();
}

void TestGraphsForm::copiesTheSourceAndClosesOnBack()
{
    MultiPlotWidget source;
    source.addNewPlotData(QStringLiteral("rec"));
    feed(source, 90);
    source.setShowPoints(true);
    source.setVisiblePlot(QStringLiteral("plotm"), false, true);
    QPointer<GraphsForm> form = new GraphsForm(&source, nullptr);
    QVERIFY(form->isWindow());
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(form->plots()->getMaxValuesCount(), source.getMaxValuesCount());
    QVERIFY(form->plots()->getShowPoints());
    // The source is not on the screen; the copy still shows the plots left on there.
    for (int i = 0; i < source.plotCount(); ++i)
        QCOMPARE(form->plots()->plotInfo(i).plot->isHidden(), source.plotInfo(i).plot->isHidden());
    QVERIFY(form->plots()->plotInfo(0).plot->isVisibleTo(form));

    QToolButton *back = form->backButton();
    QCOMPARE(back->text(), QStringLiteral("Back"));
    QCOMPARE(back->focusPolicy(), Qt::NoFocus);
    QCOMPARE(back->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!back->icon().isNull());
    for (const QSize size : { QSize(1024, 700), QSize(640, 480) }) {
        form->resize(size);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(back->pos(), QPoint(size.width() - back->width() - 1, 0));
    }
    // New samples reach the copy, not the source.
    form->environmentValuesReceived(1100, 60, kStart + 90, true);
    QCOMPARE(form->plots()->getMaxValuesCount(), source.getMaxValuesCount() + 1);
    // So do labels added after it opened: on the last sample of every plot of the copy.
    form->environmentLabelAdded(QStringLiteral("Door open"));
    const int last = form->plots()->getMaxValuesCount() - 1;
    for (int i = 0; i < form->plots()->plotCount(); ++i)
        QCOMPARE(form->plots()->plotInfo(i).plot->getLabelFromSelected(last), QStringLiteral("Door open"));
    QCOMPARE(form->plots()->plotInfo(0).plot->getLabelFromSelected(last - 1), QString());
    QCOMPARE(source.plotInfo(0).plot->getNumLabelsFromSelected(), 0);
    form->grab().save(m_home.filePath(QStringLiteral("pages-graphsform.png")));

    back->click();
    QTRY_VERIFY(form.isNull());
}

// The window fills the screen however it is shown (a plain show is what a desktop without window
// manager gives a full-screen request), and its Back button is drawn light on the blue title bar
// of the first plot in the program's light theme.
void TestGraphsForm::coversTheScreenWithAReadableBack()
{
    QFile css(QStringLiteral(":/theme/light/style.css"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    MultiPlotWidget source;
    source.addNewPlotData(QStringLiteral("rec"));
    feed(source, 30);
    for (const bool fullScreen : { false, true }) {
        QPointer<GraphsForm> form = new GraphsForm(&source, nullptr);
        if (fullScreen)
            form->showFullScreen();
        else
            form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The offscreen platform puts a frame of its own around a plain window.
        QCOMPARE(form->size(), screen.size());
        QCOMPARE(form->frameGeometry().topLeft(), screen.topLeft());
        QToolButton *back = form->backButton();
        QCOMPARE(back->pos(), QPoint(screen.width() - back->width() - 1, 0));
        const QImage picture = form->grab().toImage();
        picture.save(m_home.filePath(QStringLiteral("visfix-graphsform-%1.png").arg(fullScreen)));
        // The button's own face is light; the title bar next to it stays blue.
        const QRect face = back->geometry();
        const QColor inside = picture.pixelColor(face.left() + 3, face.bottom() - 2);
        QVERIFY2(inside.lightness() > 200, qPrintable(inside.name()));
        const QColor bar = picture.pixelColor(face.left() - 10, 4);
        QVERIFY2(bar.blue() > 150 && bar.red() < 60, qPrintable(bar.name()));
        form->close();
        QTRY_VERIFY(form.isNull());
    }
    qApp->setStyleSheet(QString());
}

void TestGraphsForm::backKeepsClearOfThePlots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The Back button stands in the first plot's title bar, at its right end or, right to left, at its
// left end: never over what the plot draws (its value-axis unit, its Min/Max/Mid box, its labels),
// and the time marks under each plot show whole.
void TestGraphsForm::backKeepsClearOfThePlots()
{
    QFETCH(QString, language);
    const bool rightToLeft = language == QLatin1String("ar");
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    QFile css(QStringLiteral(":/theme/light/style.css"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setStyleSheet(QString());
    });
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));

    MultiPlotWidget source;
    source.addNewPlotData(QStringLiteral("rec"));
    QPointer<GraphsForm> form = new GraphsForm(&source, nullptr);
    const auto close = qScopeGuard([&form] { delete form; });
    for (int i = 0; i < 300; ++i)
        form->environmentValuesReceived(1000 + (i % 17) * 5, 50 + (i % 11), kStart + uint(i), i == 299);
    form->environmentLabelAdded(QStringLiteral("Start"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QApplication::processEvents();
    const QImage picture = form->grab().toImage();
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        picture.save(QDir(shots).filePath(QStringLiteral("graphsform-back-%1.png").arg(language)));

    QToolButton *back = form->backButton();
    QCOMPARE(back->pos(), rightToLeft ? QPoint(1, 0) : QPoint(form->width() - back->width() - 1, 0));
    const LinePlotWidget *first = form->plots()->plotInfo(0).plot;
    QVector<QRect> drawn = first->getLabelRects() + first->getTimeMarkRects();
    drawn << first->getYAxisLabelRect() << first->getCalcBoxRect();
    for (const QRect &rect : qAsConst(drawn)) {
        if (!rect.isValid())
            continue;
        const QRect onForm(first->mapTo(form, rect.topLeft()), rect.size());
        QVERIFY2(!onForm.intersects(back->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                .arg(onForm.x())
                                .arg(onForm.y())
                                .arg(onForm.width())
                                .arg(onForm.height())));
    }
}

void TestGraphsForm::scaleFollowsTheLength_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("scale");
    QTest::newRow("239 keeps the scale") << 239 << 10;
    QTest::newRow("240") << 240 << 5;
    QTest::newRow("599") << 599 << 5;
    QTest::newRow("600") << 600 << 2;
    QTest::newRow("1199") << 1199 << 2;
    QTest::newRow("1200") << 1200 << 1;
}

void TestGraphsForm::scaleFollowsTheLength()
{
    QFETCH(int, seconds);
    QFETCH(int, scale);
    MultiPlotWidget source;
    source.addNewPlotData(QStringLiteral("rec"));
    GraphsForm form(&source, nullptr);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(form.plots()->getScaleX(), 10);
    // A sample every 20 seconds, the last one at the given length.
    for (int t = 0; t < seconds; t += 20)
        form.environmentValuesReceived(1000, 50, kStart + uint(t), false);
    form.environmentValuesReceived(1000, 50, kStart + uint(seconds), true);
    QCOMPARE(form.plots()->getSelectedExpLength(0), seconds);
    QCOMPARE(form.plots()->getScaleX(), scale);
}

QTEST_MAIN(TestGraphsForm)
#include "tst_graphsform.moc"
