// The USB chip library is loaded when the first chip is listed, not when the program starts, and
// once loaded it offers every function the USB transport calls.

#include "libftdiapi.h"
#include "libftdilibrary.h"

#include <QFile>
#include <QtTest>

namespace {

bool mapped(const char *soname)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(soname);
}

} // namespace

class TestLibFtdiLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loadedByTheFirstListing();
};

void TestLibFtdiLibrary::loadedByTheFirstListing()
{
    QVERIFY(!mapped(LibFtdiLibrary::ftdiFileName()));
    QVERIFY(!mapped(LibFtdiLibrary::usbFileName()));

    LibFtdiApi api;
    quint32 count = 99;
    const int status = api.createDeviceInfoList(count);
    // No chip is attached here; without USB access the listing fails as an I/O error.
    QVERIFY2(status == FtdiApi::Ok || status == FtdiApi::IoError, qPrintable(QString::number(status)));
    QCOMPARE(count, 0u);
    QVERIFY2(LibFtdiLibrary::get(), qPrintable(LibFtdiLibrary::errorString()));
    QCOMPARE(LibFtdiLibrary::errorString(), QString());
    QVERIFY(mapped(LibFtdiLibrary::ftdiFileName()));
    QVERIFY(mapped(LibFtdiLibrary::usbFileName()));

    // Opening a chip that is not there finds none.
    FtdiApi::Handle handle = reinterpret_cast<FtdiApi::Handle>(1);
    QCOMPARE(api.openEx("no-such-chip", handle), int(FtdiApi::DeviceNotFound));
    QVERIFY(!handle);
}

QTEST_GUILESS_MAIN(TestLibFtdiLibrary)
#include "tst_libftdilibrary.moc"
