#include "appconfig.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "deviceinfodialog.h"
#include "devicesettingsrig.h"
#include "faultinjector.h"
#include "informationlabel.h"
#include "networkmanager.h"
#include "servercore.h"
#include "serverfixture.h"
#include "utils.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same chip id goes to the server when the record is made and to the dialog that looks it up,
// so both speak of one device.
const QString kEmulatorChip = QStringLiteral("EMU-0042");

} // namespace

// The server's record of a device, asked of the stand-in over real HTTP.
class TestDeviceInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheServersRecord();
    void unknownDeviceStaysUnknown();
    void refusedRequestShowsTheError();
    void unreachableServerShowsTheError();
    void oddRepliesAreReadSafely_data();
    void oddRepliesAreReadSafely();
    void formObjects();

private:
    // Replaces the login of the shared content source, so it holds for later tests too until it is
    // called again.
    void signIn(const QString &password);
    QString logText() const;
    // False when the loading label does not appear, or does not go again, within 30 seconds each.
    static bool waitForAnswer(DeviceInfoDialog &dialog);

    // Holds config.ini and the logs, which keeps the run off the user's own settings; the
    // directory is removed along with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<ServerFixture> m_server;
};

// A check that fails here makes Qt Test skip the test functions. The address is written after the
// configuration is loaded and before the country and the content source are set up, the same order
// in which the unreachable server test switches addresses.
void TestDeviceInfoDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    options.fastPasswordHash = true;
    QVERIFY(m_server->start(options));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    signIn(QStringLiteral("alice-pass"));
}

void TestDeviceInfoDialog::signIn(const QString &password)
{
    // The login takes the lower-case hex MD5 of the password's UTF-8 bytes, not the password
    // itself.
    const QString digest
        = QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"), digest);
}

// Returns the whole log, with the lines of earlier tests still in it, so callers look at the last
// match. A log that cannot be opened gives an empty string.
QString TestDeviceInfoDialog::logText() const
{
    QFile log(DebugLogger::instance()->getLogName());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll());
}

bool TestDeviceInfoDialog::waitForAnswer(DeviceInfoDialog &dialog)
{
    // The loading label shows from the request until the answer.
    if (!QTest::qWaitFor([&dialog] { return dialog.loadingLabel()->isVisibleTo(&dialog); }, 30000))
        return false;
    // Waiting only for the label to be hidden could succeed before the request has begun, hence
    // the two stages. Being visible relative to the dialog does not depend on the dialog's own
    // window being on screen.
    return QTest::qWaitFor([&dialog] { return !dialog.loadingLabel()->isVisibleTo(&dialog); }, 30000);
}

void TestDeviceInfoDialog::showsTheServersRecord()
{
    // The emulator's chip starts a scan and sends two images: the stand-in records the device.
    const qint64 card = m_server->addCard(QStringLiteral("Device Info"));
    // Starting an experiment with this chip id is what gives the server a record of the device;
    // without it the lookup below would find nothing to compare.
    const QJsonObject started
        = m_server
              ->result(
                  QStringLiteral("exp_startExperiment"),
                  { { "cardid", card }, { "exptype", 2 }, { "comments", "" }, { "chipid", kEmulatorChip } })
              .toObject();
    QCOMPARE(started.value(QStringLiteral("errorcode")).toInt(), 0);
    // Asks the server directly for the record, so the dialog is held to the server's own values
    // rather than to fixed ones.
    const QJsonObject expected
        = m_server->result(QStringLiteral("dev_getDeviceInfo"), { { "chipid", kEmulatorChip } })
              .toObject()
              .value(QStringLiteral("deviceinfo"))
              .toObject();
    // A zero time is shown as "Unknown", the label's starting text, so the date check below needs
    // a real start time to prove anything.
    QVERIFY(expected.value(QStringLiteral("firststart")).toInt() > 0);

    DeviceInfoDialog dialog(kEmulatorChip, QStringLiteral("SN-7"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device info"));
    // Before the dialog is shown, the error is hidden, the chip id and serial are those given to
    // the constructor, and the date has its placeholder.
    QVERIFY(dialog.errorLabel()->isHidden());
    QCOMPARE(dialog.errorLabel()->messageStyle(), InformationLabel::ErrorStyle);
    QCOMPARE(dialog.valueLabel(QStringLiteral("ChipIDLabel"))->text(), kEmulatorChip);
    QCOMPARE(dialog.valueLabel(QStringLiteral("SerialLabel"))->text(), QStringLiteral("SN-7"));
    QCOMPARE(dialog.valueLabel(QStringLiteral("InitDateLabel"))->text(), QStringLiteral("Unknown"));
    dialog.show();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(dialog.errorLabel()->isHidden());
    const qint64 first = expected.value(QStringLiteral("firststart")).toInt();
    QCOMPARE(dialog.valueLabel(QStringLiteral("InitDateLabel"))->text(), formatExpTimes(first, 0, false));
    // The expected text above comes from the program's own formatter, so the shape is checked
    // separately: a date and minutes, such as 2023-11-14 22:13, and no second time after it.
    QVERIFY(dialog.valueLabel(QStringLiteral("InitDateLabel"))
                ->text()
                .contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$")));
    // Never captured nor calibrated: those rows stay "Unknown", the counts are shown.
    QCOMPARE(dialog.valueLabel(QStringLiteral("LastCaptureLabel"))->text(), QStringLiteral("Unknown"));
    QCOMPARE(dialog.valueLabel(QStringLiteral("LastCalLabel"))->text(), QStringLiteral("Unknown"));
    QCOMPARE(dialog.valueLabel(QStringLiteral("ExpCountLabel"))->text(),
             QString::number(expected.value(QStringLiteral("expcount")).toInt()));
    QCOMPARE(dialog.valueLabel(QStringLiteral("ScansCountLabel"))->text(), QStringLiteral("0"));
    DeviceSettingsRig::grab(&dialog, QStringLiteral("deviceinfodialog"));
}

void TestDeviceInfoDialog::unknownDeviceStaysUnknown()
{
    DeviceInfoDialog dialog(QStringLiteral("NEVER-SEEN"), QStringLiteral("SN-1"));
    dialog.show();
    QVERIFY(waitForAnswer(dialog));
    // A chip the server has no record of is not an error, and its counts read "Unknown" rather
    // than 0, unlike those of a known device without scans.
    QVERIFY(dialog.errorLabel()->isHidden());
    for (const char *name :
         { "InitDateLabel", "LastCaptureLabel", "LastCalLabel", "ExpCountLabel", "ScansCountLabel" })
        QCOMPARE(dialog.valueLabel(QLatin1String(name))->text(), QStringLiteral("Unknown"));
    QCOMPARE(dialog.valueLabel(QStringLiteral("ChipIDLabel"))->text(), QStringLiteral("NEVER-SEEN"));
}

void TestDeviceInfoDialog::refusedRequestShowsTheError()
{
    // A wrong password: the stand-in refuses with its error code.
    signIn(QStringLiteral("wrong"));
    DeviceInfoDialog dialog(kEmulatorChip, QStringLiteral("SN-7"));
    dialog.show();
    QVERIFY(waitForAnswer(dialog));
    // The good password returns before the checks, because a failing check leaves the function at
    // once and later tests would run with the wrong login.
    signIn(QStringLiteral("alice-pass"));
    QVERIFY(dialog.errorLabel()->isVisibleTo(&dialog));
    QCOMPARE(dialog.errorLabel()->text(), QStringLiteral("Error loading data"));
    QCOMPARE(dialog.valueLabel(QStringLiteral("InitDateLabel"))->text(), QStringLiteral("Unknown"));
    const QStringList lines = logText().split(QLatin1Char('\n')).filter(QStringLiteral("Err: "));
    QVERIFY2(!lines.isEmpty(), qPrintable(logText()));
    // The newest error line must end in a code that is not zero: "errcode: 12" matches, "errcode:
    // 0" does not. Trimming removes a carriage return that would keep the pattern from reaching
    // the end.
    QVERIFY2(
        QRegularExpression(QStringLiteral("errcode: [1-9]\\d*$")).match(lines.last().trimmed()).hasMatch(),
        qPrintable(lines.last()));
}

void TestDeviceInfoDialog::unreachableServerShowsTheError()
{
    // Port 1 of the local machine normally has no listener, so the request fails without any
    // answer. The country and content source are set up again after each change of address, here
    // and at the end.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), QStringLiteral("http://127.0.0.1:1"));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    signIn(QStringLiteral("alice-pass"));
    DeviceInfoDialog dialog(kEmulatorChip, QString());
    dialog.show();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(dialog.errorLabel()->isVisibleTo(&dialog));
    const QStringList lines = logText().split(QLatin1Char('\n')).filter(QStringLiteral("Err: "));
    // With no reply there is no server code to log. After the refused request test, the last error
    // line carries a code, so this also fails if the dialog logs nothing new.
    QVERIFY(!lines.last().contains(QStringLiteral("errcode")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
}

void TestDeviceInfoDialog::oddRepliesAreReadSafely_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("error");
    // InitDateLabel, LastCaptureLabel, LastCalLabel, ExpCountLabel, ScansCountLabel; "first" is
    // the date of 1700000000.
    QTest::addColumn<QStringList>("rows");

    // A fragment without outer braces, to be placed after each row's error code. Its calibration
    // time of 0 must read "Unknown".
    const QString info = QStringLiteral(R"("deviceinfo":{"firststart":1700000000,"laststart":1700000600,)"
                                        R"("lastcalibration":0,"expcount":4,"scancount":9})");
    const QStringList unknown { "Unknown", "Unknown", "Unknown", "Unknown", "Unknown" };
    // Qt's toInt() gives its default of 0 for a number that is not whole, so 0.5 read that way
    // would pass for success. The row expects an error and no data shown.
    QTest::newRow("fractional code") << QStringLiteral("{\"errorcode\":0.5,%1}").arg(info).toUtf8() << true
                                     << unknown;
    // Text is not a number to toInt() either, and would also come out as 0.
    QTest::newRow("code as text") << QStringLiteral("{\"errorcode\":\"0\",%1}").arg(info).toUtf8() << true
                                  << unknown;
    // 4294967296 is 2 to the power 32: cut to 32 bits it becomes 0, again a false success.
    QTest::newRow("code beyond int") << QStringLiteral("{\"errorcode\":4294967296,%1}").arg(info).toUtf8()
                                     << true << unknown;
    // A reply without a code counts as success, and its data is shown.
    QTest::newRow("no code") << QStringLiteral("{%1}").arg(info).toUtf8() << false
                             << QStringList { "first", "last", "Unknown", "4", "9" };
    // 1e20 is beyond the 64-bit limit of about 9.2e18, so converting it unchecked is undefined.
    // Unusable times read "Unknown" and unusable counts "0", while the good first start in the
    // same reply is still shown.
    QTest::newRow("numbers no 64-bit integer holds")
        << QByteArray(R"({"errorcode":0,"deviceinfo":{"firststart":1700000000,"laststart":1e20,)"
                      R"("lastcalibration":-1e300,"expcount":1e30,"scancount":"many"}})")
        << false << QStringList { "first", "Unknown", "Unknown", "0", "0" };
}

void TestDeviceInfoDialog::oddRepliesAreReadSafely()
{
    QFETCH(QByteArray, result);
    QFETCH(bool, error);
    QFETCH(QStringList, rows);

    Fault fault;
    fault.rawResult = QJsonDocument::fromJson(result).object();
    // Malformed JSON parses to an empty object, so a typing slip in a data row stops here instead
    // of testing an empty reply.
    QVERIFY(!fault.rawResult->toObject().isEmpty());
    // The fault is in place before the dialog exists, so its request cannot get the real record.
    m_server->server().core().faults().setFault(QStringLiteral("dev_getDeviceInfo"), fault);
    DeviceInfoDialog dialog(kEmulatorChip, QStringLiteral("SN-8"));
    dialog.show();
    const bool answered = waitForAnswer(dialog);
    // Cleared before the wait is judged, so that a timeout does not leave the forged reply to
    // later tests.
    m_server->server().core().faults().clear();
    QVERIFY(answered);
    QCOMPARE(dialog.errorLabel()->isVisibleTo(&dialog), error);
    const char *names[]
        = { "InitDateLabel", "LastCaptureLabel", "LastCalLabel", "ExpCountLabel", "ScansCountLabel" };
    // Rows and names run in parallel, five of each. "first" and "last" are turned into formatted
    // dates here; other entries, such as "4", are compared as they stand.
    for (int i = 0; i < rows.size(); ++i) {
        QString expected = rows.at(i);
        if (expected == QLatin1String("first"))
            expected = formatExpTimes(1700000000, 0, false);
        else if (expected == QLatin1String("last"))
            expected = formatExpTimes(1700000600, 0, false);
        QCOMPARE(dialog.valueLabel(QLatin1String(names[i]))->text(), expected);
    }
}

// The dialog's form as designed: its labels with their starting texts, every value selectable.
void TestDeviceInfoDialog::formObjects()
{
    DeviceInfoDialog dialog(QStringLiteral("CHIP"), QStringLiteral("SN"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device info"));
    // Each entry gives an object's name, its class, and a property with the value expected of it;
    // nullptr means there is no property to compare.
    const DeviceSettingsRig::FormObject objects[] = {
        { "verticalLayout", "QVBoxLayout", nullptr, {} },
        { "LoadingLabel", "InformationLabel", "text", QStringLiteral("Loading device info...") },
        { "ErrorLabel", "InformationLabel", "text", QStringLiteral("Error loading data") },
        { "GridWidget", "QWidget", nullptr, {} },
        { "formLayout", "QFormLayout", nullptr, {} },
        { "ChipIDLabel", "QLabel", "text", QStringLiteral("CHIP") },
        { "InitDateLabel", "QLabel", "text", QStringLiteral("Unknown") },
        { "LastCaptureLabel", "QLabel", "text", QStringLiteral("Unknown") },
        { "LastCalLabel", "QLabel", "text", QStringLiteral("Unknown") },
        { "ExpCountLabel", "QLabel", "text", QStringLiteral("Unknown") },
        { "ScansCountLabel", "QLabel", "text", QStringLiteral("Unknown") },
        { "SerialLabel", "QLabel", "text", QStringLiteral("SN") },
        { "buttonBox", "QDialogButtonBox", "standardButtons", int(QDialogButtonBox::Close) },
    };
    for (const DeviceSettingsRig::FormObject &object : objects)
        QVERIFY2(DeviceSettingsRig::formObjectFault(&dialog, object).isEmpty(),
                 qPrintable(DeviceSettingsRig::formObjectFault(&dialog, object)));
    const QMargins margins = dialog.layout()->contentsMargins();
    QCOMPARE(margins, QMargins(8, 8, 8, 8));
    const auto rows = dialog.findChild<QWidget *>(QStringLiteral("GridWidget"))->findChildren<QLabel *>();
    for (const char *name : { "ChipIDLabel", "InitDateLabel", "LastCaptureLabel", "LastCalLabel",
                              "ExpCountLabel", "ScansCountLabel", "SerialLabel" }) {
        const QLabel *value = dialog.valueLabel(QLatin1String(name));
        QVERIFY2(value->textInteractionFlags() & Qt::TextSelectableByMouse, name);
        // Plain text keeps a chip id or serial containing markup characters from being rendered as
        // rich text.
        QCOMPARE(value->textFormat(), Qt::PlainText);
    }
    // The seven values checked above and one more label for each; a row added to the grid changes
    // this number.
    QCOMPARE(rows.size(), 14);
}

// The class is declared in a source file, so its generated meta-object code has to be included
// below for the slots to be found.
QTEST_MAIN(TestDeviceInfoDialog)
#include "tst_deviceinfodialog.moc"
