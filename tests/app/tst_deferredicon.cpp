#include "deferredicon.h"
#include "lumetraresources.h"
#include "scaledscreen.h"

#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPainter>

// A deferred icon draws and measures exactly as the icon read at once from the same file.
class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { lumetraInitResources(); }
    void drawsAsTheFile_data();
    void drawsAsTheFile();
    void copiesAndNullness();
    void drawsAtThePaintersPixelRatio_data();
    void drawsAtThePaintersPixelRatio();
    void drawsAsTheFileOnAScaledScreen();
};

namespace {

QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

} // namespace

void TestDeferredIcon::drawsAsTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("flag 16") << ":/lang/images/de.svg" << QSize(16, 16) << int(QIcon::Normal);
    QTest::newRow("flag 48 disabled") << ":/lang/images/de.svg" << QSize(48, 32) << int(QIcon::Disabled);
    QTest::newRow("flag 2") << ":/lang/images/ru.svg" << QSize(24, 24) << int(QIcon::Active);
    // tool icons, as the login dialog's button (disabled until a login is typed) and password field
    QTest::newRow("icon") << ":/images/icons/calibration.svg" << QSize(16, 16) << int(QIcon::Normal);
    QTest::newRow("icon disabled") << ":/images/icons/calibration.svg" << QSize(16, 16)
                                   << int(QIcon::Disabled);
    QTest::newRow("icon double size") << ":/images/icons/chakras.svg" << QSize(32, 32) << int(QIcon::Active);
    QTest::newRow("wide flag narrow box") << ":/lang/images/en.svg" << QSize(13, 40) << int(QIcon::Selected);
}

void TestDeferredIcon::drawsAsTheFile()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    if (ScaledScreen::isScaledRun())
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QIcon direct(file);
    const QIcon deferred = deferredIcon(file);
    QVERIFY(!direct.isNull());
    QVERIFY(!deferred.isNull());
    const QImage expected = painted(direct, size, QIcon::Mode(mode));
    // Something is drawn at all: the flag covers part of the picture.
    QVERIFY(expected != QImage(size, QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(painted(deferred, size, QIcon::Mode(mode)), expected);
    QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
    QCOMPARE(deferred.pixmap(size, QIcon::Mode(mode)).toImage(),
             direct.pixmap(size, QIcon::Mode(mode)).toImage());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
}

void TestDeferredIcon::copiesAndNullness()
{
    QIcon original = deferredIcon(QStringLiteral(":/lang/images/de.svg"));
    // A copy that adds a picture of its own detaches and keeps the file's picture too.
    QIcon copy = original;
    QPixmap red(8, 8);
    red.fill(Qt::red);
    copy.addPixmap(red, QIcon::Selected);
    QCOMPARE(painted(copy, QSize(16, 16), QIcon::Normal), painted(original, QSize(16, 16), QIcon::Normal));
    QVERIFY(deferredIcon(QString()).isNull());
    // A missing file reads as a null icon once it is read.
    QIcon missing = deferredIcon(QStringLiteral(":/no/such/icon.svg"));
    QVERIFY(missing.actualSize(QSize(16, 16)).isEmpty());
    QVERIFY(missing.isNull());
}

void TestDeferredIcon::drawsAtThePaintersPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    QTest::newRow("2") << qreal(2) << int(QIcon::Normal);
    QTest::newRow("2 disabled") << qreal(2) << int(QIcon::Disabled);
    QTest::newRow("1.5") << qreal(1.5) << int(QIcon::Normal);
    QTest::newRow("1.5 selected") << qreal(1.5) << int(QIcon::Selected);
}

// On a high-density screen a painter draws at more than one device pixel a point: the picture is
// made at that resolution, as the file's own icon makes it, not drawn small and enlarged.
void TestDeferredIcon::drawsAtThePaintersPixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const QString file = QStringLiteral(":/images/icons/calibration.svg");
    const auto draw = [&](const QIcon &icon) {
        QImage image(QSize(16, 16) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(0, 0, 16, 16), Qt::AlignCenter, QIcon::Mode(mode));
        return image;
    };
    const QImage expected = draw(QIcon(file));
    QVERIFY(expected != QImage(expected.size(), expected.format()));
    QCOMPARE(draw(deferredIcon(file)), expected);
}

// The rows above again with the whole screen scaled: a picture asked in points comes at twice as
// many pixels, once.
void TestDeferredIcon::drawsAsTheFileOnAScaledScreen()
{
    ScaledScreen::runScaled({ QStringLiteral("drawsAsTheFile"), QStringLiteral("drawsAtThePaintersPixelRatio") }, 13);
}

// The program's attributes: pictures at the screen's pixel ratio.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    TestDeferredIcon test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_deferredicon.moc"
