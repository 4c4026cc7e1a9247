/*
 * Checks the common base of the device layer without a real device: type names, parameter limits,
 * the parameter list model, picture post-processing, settings kept per chip and the transport's
 * open state. Two stubs fill in the virtual methods: one driver hands back the picture a test gave
 * it and keeps the names it was asked to write, and one transport counts how often it is opened. A
 * slot ending in _data supplies rows, and Qt Test runs the slot of the same name once per row. The
 * tests share one settings file in a temporary directory, so what a device stores for a chip is
 * still there for a later device with the same chip id.
 */
#include "deviceparameter.h"
#include "deviceparametersmodel.h"
#include "deviceservices.h"
#include "devicetype.h"
#include "vorxdevice.h"
#include "vorxhardware.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The smallest driver: images and parameters come from the test.
class PlainDevice : public VorxDevice
{
public:
    QByteArray nextImage;
    // Read when the device opens, so a test that wants another id sets it before open().
    QString chip = QStringLiteral("CHIP-A");
    // Names from the latest write request; stays empty as long as the base class finds nothing to
    // send.
    QStringList written;
    bool readParams() override { return true; }
    bool haveFan() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFan(bool) override { return true; }
    void processTicker(int) override { }
    void add(DeviceParameter *p) { addParameter(p); }

protected:
    bool internalOpen() override
    {
        // The id has to be set during opening: settingsPerChip() expects the values stored for
        // this chip right after open().
        setChipId(chip);
        return true;
    }
    bool makeScan(QList<QByteArray> &images, bool &compressed, int, bool) override
    {
        compressed = false;
        // Replaces whatever the caller's list held, so a scan yields exactly one image.
        images = { nextImage };
        return true;
    }
    bool internalWriteParams(const QStringList &names) override
    {
        written = names;
        return true;
    }
};

class NullHardware : public VorxHardware
{
public:
    // Counts real openings, which shows whether a call reopened the transport or left it alone.
    int opens = 0;
    QString getName() const override { return QStringLiteral("Null"); }
    bool autoConnect() const override { return false; }
    bool checkConnection() override { return true; }

protected:
    bool internalOpenDevice() override
    {
        ++opens;
        return true;
    }
    // Reports zero bytes and leaves the buffer untouched.
    qint64 readData(char *, qint64) override { return 0; }
};

} // namespace

class TestDeviceBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceTypeNames_data();
    void deviceTypeNames();
    void bound_data();
    void bound();
    void notEqual_data();
    void notEqual();
    void toStringShowsBounds();
    void modelRefresh();
    void modelEditing();
    void writeParamsSendsOnlyChanges();
    void postProcessing_data();
    void postProcessing();
    void settingsPerChip();
    void dumpBuffer();
    void transportOpenAndPreferredName();

private:
    QTemporaryDir m_dir;
};

void TestDeviceBase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the first device is used, so that stored values land in the temporary
    // directory, which is deleted along with the test object.
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestDeviceBase::deviceTypeNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("family");
    QTest::newRow("LUMETRA3") << QByteArray("LUMETRA3") << 3 << true;
    // Names match only in full and in exact case; anything else, such as this one or LUMETRA33,
    // gives type 0.
    QTest::newRow("lower case") << QByteArray("lumetra3") << 0 << false;
    QTest::newRow("empty") << QByteArray("") << 0 << false;
    QTest::newRow("emulator") << QByteArray("EMULATOR") << 4 << true;
    QTest::newRow("second generation") << QByteArray("LUMETRA2") << 2 << false;
    QTest::newRow("KESTO") << QByteArray("KESTO") << 7 << true;
    QTest::newRow("prefix only") << QByteArray("LUMETRA33") << 0 << false;
}

void TestDeviceBase::deviceTypeNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    QFETCH(bool, family);
    // Starts from a known type (7), so a setType() that kept the old value for an unknown name
    // would fail the rows that expect 0.
    DeviceType t(DeviceType::KESTO);
    t.setType(name.constData());
    QCOMPARE(int(t.type()), type);
    QCOMPARE(VorxDevice::isZf3DeviceFamily(t.type()), family);
    // An unknown name is lost in type 0, so only known types can be turned back into their name.
    if (type != 0)
        QCOMPARE(QByteArray(t.typeString()), name);
}

void TestDeviceBase::bound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<QVariant>("out");
    QTest::newRow("int above") << 1 << QVariant(0) << QVariant(255) << QVariant(300) << QVariant(255);
    QTest::newRow("int below") << 1 << QVariant(0) << QVariant(255) << QVariant(-5) << QVariant(0);
    // 1e12 does not fit a 32-bit int, so the limit has to hold for values beyond the int range
    // too.
    QTest::newRow("int huge") << 1 << QVariant(0) << QVariant(255) << QVariant(1e12) << QVariant(255);
    QTest::newRow("int unbounded") << 1 << QVariant() << QVariant() << QVariant(300) << QVariant(300);
    // Equal bounds mean no limit: 300 stays 300 instead of becoming 0.
    QTest::newRow("int equal bounds") << 1 << QVariant(0) << QVariant(0) << QVariant(300) << QVariant(300);
    QTest::newRow("float") << 2 << QVariant(20) << QVariant(5100) << QVariant(1.5) << QVariant(20.0);
    QTest::newRow("text") << 0 << QVariant(0) << QVariant(5) << QVariant("abc") << QVariant("abc");
}

void TestDeviceBase::bound()
{
    QFETCH(int, type);
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QVariant, in);
    QFETCH(QVariant, out);
    DeviceParameter p(static_cast<DeviceParameter::Type>(type), "p", QString(), min, max, false);
    // Compared as text, so 20 and 20.0 count as the same result whatever number type bound()
    // returns.
    QCOMPARE(p.bound(in).toString(), out.toString());
}

void TestDeviceBase::notEqual_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("candidate");
    QTest::addColumn<bool>("differs");
    // The two doubles are distinct, yet a difference this small must not count as a change; 0.001
    // in the next row does.
    QTest::newRow("float tiny") << 2 << QVariant(1.0) << QVariant(1.0 + 1e-14) << false;
    QTest::newRow("float real") << 2 << QVariant(1.0) << QVariant(1.001) << true;
    // The candidate is limited before it is compared: 900 becomes 255, which equals the current
    // value.
    QTest::newRow("int clamped same") << 1 << QVariant(255) << QVariant(900) << false;
    QTest::newRow("int differs") << 1 << QVariant(3) << QVariant(4) << true;
    QTest::newRow("text") << 0 << QVariant("a") << QVariant("b") << true;
}

void TestDeviceBase::notEqual()
{
    QFETCH(int, type);
    QFETCH(QVariant, current);
    QFETCH(QVariant, candidate);
    QFETCH(bool, differs);
    DeviceParameter p(static_cast<DeviceParameter::Type>(type), "p", QString(), QVariant(), QVariant(),
                      false);
    if (type == 1) {
        p.setMin(0);
        p.setMax(255);
    }
    p.setValue(current);
    QCOMPARE(p.notEqual(candidate), differs);
}

void TestDeviceBase::toStringShowsBounds()
{
    DeviceParameter p(DeviceParameter::Integer, "gain", QString(), 0, 255, false);
    p.setValue(12);
    // The bounds follow in brackets only if they are set; the second parameter has none and ends
    // after its value.
    QCOMPARE(p.toString(), QStringLiteral("gain (int): 12 (0, 255)"));
    DeviceParameter q(DeviceParameter::String, "chip", QString(), QVariant(), QVariant(), true);
    q.setValue(QStringLiteral("AB"));
    QCOMPARE(q.toString(), QStringLiteral("chip (QString): AB"));
}

void TestDeviceBase::modelRefresh()
{
    // Owns the parameters. Declared before the model, it is destroyed after it, so the model never
    // outlives what it points to.
    QObject owner;
    auto make = [&owner](const QString &name, int value) {
        auto *p = new DeviceParameter(DeviceParameter::Integer, name, QString(), 0, 100, false, &owner);
        p->setValue(value);
        return p;
    };
    DeviceParametersModel model;
    QSignalSpy count(&model, &DeviceParametersModel::countChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setValues(QVector<DeviceParameter *> { make("a", 1), make("b", 2) });
    QCOMPARE(model.count(), 2);
    QCOMPARE(count.count(), 1);
    QCOMPARE(reset.count(), 1);
    // Same names in another order: values in place, no reset.
    model.setValues(QVector<DeviceParameter *> { make("b", 5), make("a", 1) });
    QCOMPARE(reset.count(), 1);
    // Only b changed, from 2 to 5; a kept its 1 and causes no signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.parameter("b").toInt(), 5);
    // One name more: reset.
    model.setValues(QVector<DeviceParameter *> { make("b", 5), make("a", 1), make("c", 3) });
    QCOMPARE(reset.count(), 2);
    // Signalled for 0 to 2 and for 2 to 3, but not for the refresh that kept two rows.
    QCOMPARE(count.count(), 2);
    // With an empty description the model shows the name instead.
    QCOMPARE(model.data(model.index(2), DeviceParametersModel::DescriptionRole).toString(),
             QStringLiteral("c"));
    model.clear();
    QCOMPARE(model.count(), 0);
}

void TestDeviceBase::modelEditing()
{
    QObject owner;
    auto *ro = new DeviceParameter(DeviceParameter::Integer, "ro", "Read only", 0, 10, true, &owner);
    auto *rw = new DeviceParameter(DeviceParameter::Integer, "rw", QString(), 0, 10, false, &owner);
    DeviceParametersModel model;
    model.setValues(QVector<DeviceParameter *> { ro, rw });
    QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(1)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    // 99 is limited to 10 and stored. Writing 10 afterwards returns false because nothing changes.
    QVERIFY(model.setData(model.index(1), 99, DeviceParametersModel::ValueRole));
    QCOMPARE(model.parameter("rw").toInt(), 10);
    QVERIFY(!model.setData(model.index(1), 10, DeviceParametersModel::ValueRole));
    // 3 would be a real change, so the refusal comes from the role: edits are accepted through
    // ValueRole, not EditRole.
    QVERIFY(!model.setData(model.index(1), 3, Qt::EditRole));
    QCOMPARE(model.getValues().size(), 2);
    QCOMPARE(model.getWritableValues().keys(), QStringList { "rw" });
    QVERIFY(!model.parameter("none").isValid());
    QVERIFY(!model.parameter(5));
}

void TestDeviceBase::writeParamsSendsOnlyChanges()
{
    PlainDevice d;
    d.add(new DeviceParameter(DeviceParameter::Integer, "a", QString(), 0, 10, false, &d));
    d.add(new DeviceParameter(DeviceParameter::Integer, "b", QString(), 0, 10, true, &d));
    // Nothing is left to send: a already counts as 0, b is read-only and c does not exist. That is
    // still a success.
    QVERIFY(d.writeParams({ { "a", 0 }, { "b", 5 }, { "c", 1 } }));
    QVERIFY(d.written.isEmpty());
    QVERIFY(d.writeParams({ { "a", 50 } }));
    // 50 is limited to 10, which differs from the current value, so a is sent. The driver receives
    // names only; the value is in the parameter.
    QCOMPARE(d.written, QStringList { "a" });
    QCOMPARE(d.findParam("a")->value().toInt(), 10);
}

void TestDeviceBase::postProcessing_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("low");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    // Both ends of the range, the middle value 0x80 with its two neighbours, and two values in
    // between. fromHex() skips the spaces used in the expected strings.
    const QByteArray in = QByteArray::fromHex("00107f8081c8ff");
    QTest::newRow("untouched") << 0 << 0 << 0 << in << in;
    // Full contrast splits around 0x80: 0x7f drops to 0, 0x80 stays and 0x81 rises to 0xff.
    QTest::newRow("contrast 255") << 0 << 255 << 0 << in << QByteArray::fromHex("000000 80ffffff");
    // Adds 100 (0x64) to each byte and stops at 255: 0x10 becomes 0x74, while 0xc8 would be 300
    // and becomes 0xff.
    QTest::newRow("brightness 100") << 100 << 0 << 0 << in << QByteArray::fromHex("6474e3e4e5ffff");
    // Values below the threshold become 0; 0x80 itself is kept.
    QTest::newRow("low intensity") << 0 << 0 << 0x80 << in << QByteArray::fromHex("00000080 81c8ff");
    QTest::newRow("contrast 259 clamps") << 0 << 259 << 0 << in << QByteArray::fromHex("000000 80ffffff");
    // The lowest contrast flattens the whole picture to the middle value.
    QTest::newRow("contrast -255") << 0 << -255 << 0 << in << QByteArray::fromHex("80808080808080");
}

void TestDeviceBase::postProcessing()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, low);
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    PlainDevice d;
    d.nextImage = in;
    d.setImageProcessParameters({ { "processImageBrightness", brightness },
                                  { "processImageContrast", contrast },
                                  { "processImageLowIntencity", low } });
    // Holds for each row, also for the one that asks for 259.
    QVERIFY(d.processImageContrast() >= -255 && d.processImageContrast() <= 255);
    QList<QByteArray> images;
    bool compressed = true;
    QVERIFY(d.getImage(images, compressed, -1, false));
    QCOMPARE(images.first().toHex(), out.toHex());
}

void TestDeviceBase::settingsPerChip()
{
    NullHardware hw;
    {
        // Destroyed before the next device opens, so 40 and -30 have to come back from the stored
        // settings.
        PlainDevice a;
        QVERIFY(a.open(&hw));
        a.setBrightnessAndContrast(40, -30);
    }
    PlainDevice again;
    QVERIFY(again.open(&hw));
    QCOMPARE(again.processImageBrightness(), 40);
    QCOMPARE(again.processImageContrast(), -30);
    PlainDevice other;
    // QSettings treats a slash as a group separator. Kept in the id, it would split the group into
    // device_CHIP and B; dropped, it gives device_CHIPB.
    other.chip = QStringLiteral("CHIP/B");
    QVERIFY(other.open(&hw));
    // The 40 stored for CHIP-A must not carry over to another chip.
    QCOMPARE(other.processImageBrightness(), 0);
    other.save();
    // A chip id never opens a settings sub-group.
    QSettings s(DeviceServices::settingsFile(), QSettings::IniFormat);
    QVERIFY(s.childGroups().contains(QStringLiteral("device_CHIPB")));
}

void TestDeviceBase::dumpBuffer()
{
    const uchar frame[] = { 0xC0, 0x00, 0x00, 0xC0 };
    QCOMPARE(VorxDevice::dumpBuffer(frame, 4), QStringLiteral("[0xc0, 0x00, 0x00, 0xc0]"));
    // The length alone decides what is printed; zero gives empty brackets even with a valid
    // pointer.
    QCOMPARE(VorxDevice::dumpBuffer(frame, 0), QStringLiteral("[]"));
}

void TestDeviceBase::transportOpenAndPreferredName()
{
    NullHardware hw;
    QVERIFY(hw.open(QIODevice::ReadOnly));
    // The requested mode is not kept: even a read-only request opens for reading and writing,
    // unbuffered.
    QCOMPARE(hw.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    // Opening an open transport is refused and does not reach internalOpenDevice(), so the count
    // stays at 1.
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.opens, 1);
    hw.setPrefferedName(QString());
    QCOMPARE(hw.opens, 1);
    // A new name on an open transport reopens it at once, whereas the empty name above changed
    // nothing.
    hw.setPrefferedName(QStringLiteral("other"));
    QCOMPARE(hw.opens, 2);
    QVERIFY(hw.isOpen());
    hw.close();
    // close() leaves the stop request set, and the next successful open() clears it; otherwise a
    // reopened transport would still look stopped.
    QVERIFY(hw.stopRequested());
    QVERIFY(hw.open(QIODevice::ReadWrite));
    QVERIFY(!hw.stopRequested());
}

QTEST_GUILESS_MAIN(TestDeviceBase)
#include "tst_devicebase.moc"
