#include "deferredicon.h"
#include "lumetraresources.h"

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
    QTest::newRow("icon disabled") << ":/images/icons/calibration.svg" << QSize(16, 16) << int(QIcon::Disabled);
    QTest::newRow("icon double size") << ":/images/icons/chakras.svg" << QSize(32, 32) << int(QIcon::Active);
    QTest::newRow("wide flag narrow box") << ":/lang/images/en.svg" << QSize(13, 40) << int(QIcon::Selected);
}

void TestDeferredIcon::drawsAsTheFile()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, mode);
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

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"
