/*
 * Runs whole program sessions inside the test process: start-up, login, main window, log-out and
 * shutdown, with scripted dialogs in place of a user. AppSession::run blocks in its event loops,
 * so each case prepares its factories, hooks and signal handlers first, and zero timers or child
 * processes act once a loop is running. Results are read from the log and settings files in a
 * temporary data folder and from local counters. The engine, the settings store and the logger are
 * process-wide, so init resets their inputs before each case and cleanup checks that nothing
 * survived it.
 */
#include "appconfig.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "appsession.h"
#include "debuglogger.h"
#include "languageitem.h"
#include "placeholderlogindialog.h"
#include "placeholdermainwindow.h"
#include "serviceregistry.h"
#include "singleinstance.h"

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the log from disk at each call, so a hook that runs during shutdown sees what had been
// written up to that moment. The path follows the data folder of the current case.
QString logText()
{
    return QString::fromUtf8(readAll(getDataStorageDir() + QStringLiteral("logs/debug.txt")));
}

// Login dialogs that answer themselves, as a user would, once their modal loop runs.
struct ScriptedLogins
{
    // One entry for each expected dialog, in the order they appear.
    QList<bool> answers; // true: "Log in" is clicked; false: the dialog is closed
    // Doubles as the index of the next answer and as the count the tests check afterwards.
    int shown = 0;

    // The returned function keeps a pointer to this object, so the object must live at least as
    // long as the session that uses it; the tests declare it before the session.
    AppSession::LoginDialogFactory factory()
    {
        return [this] {
            auto *dialog = new PlaceholderLoginDialog();
            // A dialog beyond the end of the list is closed, so an unexpected extra login ends the
            // session instead of waiting for ever.
            const bool accept = answers.value(shown, false);
            ++shown;
            // The dialog is not yet shown when the factory runs. The zero timer fires when its
            // event loop starts, and having the dialog as context cancels the call if the dialog
            // is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, accept] {
                if (accept)
                    dialog->loginButton()->click();
                else
                    dialog->reject();
            });
            return dialog;
        };
    }
};

} // namespace

// Each slot is one session or one engine lifetime. A case that calls AppEngineWidgets::instance()
// itself must also call free(), while run() does its own shutdown.
class TestAppSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelledLoginShutsDownCleanly();
    void startupOrder();
    void debugOption_data();
    void debugOption();
    void logoutLoop();
    void diskSpace_data();
    void diskSpace();
    void diskSpaceBoxDefaultsToAbort();
    void largeIconsArePersisted();
    void dateHelpersOnTheEngine();
    void languagesOnTheEngine_data();
    void languagesOnTheEngine();
    void engineStartsInTheStoredLanguage();
    void secondInstanceMessagesReachTheMainWindow();
    void fileHandedOverDuringLoginOnlyRaisesTheDialog();
    void handOverDuringACancelledLoginIsGone_data();
    void handOverDuringACancelledLoginIsGone();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestAppSession::initTestCase()
{
    // Runs once, before any engine exists. The application name is set after it, so the value used
    // in the data path and the log texts is the one from this function.
    AppEngine::init();
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
}

void TestAppSession::init()
{
    // Each case has its own data folder, so logs and settings never leak between cases.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The paths are derived from this variable, so it must be set before a session or engine opens
    // its files.
    qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
    AppEngine::setArguments({ QStringLiteral("lumetra") });
    // Hooks of the previous case captured its local variables by reference, and those are gone;
    // they must be replaced before another engine starts.
    AppEngine::setStartupHooks({});
    // Reports 50 of 100 billion bytes free, well above the limit that brings up the disk space
    // question, so cases that are not about it run without that box.
    AppEngine::setDiskSpaceProvider([](const QString &) {
        return AppEngine::DiskSpace { true, Q_INT64_C(50000000000), Q_INT64_C(100000000000) };
    });
}

// QtTest calls this after each test function and data row. An engine or logger left over would
// keep the old data folder and disturb the next case, so it is reported here, at the case that
// caused it.
void TestAppSession::cleanup()
{
    QVERIFY(!AppEngineWidgets::exists());
    QVERIFY(!ServiceRegistry::contains(ServiceRegistry::DebugLogger));
}

void TestAppSession::cancelledLoginShutsDownCleanly()
{
    ScriptedLogins logins { { false } };
    AppSession session(nullptr);
    session.setLoginDialogFactory(logins.factory());
    bool windowMade = false;
    session.setMainWindowFactory([&windowMade] {
        windowMade = true;
        return new PlaceholderMainWindow();
    });
    // Closing the login dialog is a normal end and gives 0. The -1 of the disk space cases is kept
    // apart from it.
    QCOMPARE(session.run(QString()), 0);
    QCOMPARE(logins.shown, 1);
    QVERIFY(!windowMade);

    const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Five lines come from the start and one from the exit; the check also protects the fixed
    // indexes below.
    QVERIFY(lines.size() >= 6);
    // Each line begins with 23 characters of prefix, followed by a bar. mid(23) keeps that bar for
    // the ruler line, and mid(24) in the next checks starts at the message itself.
    QCOMPARE(lines[0].mid(23), QStringLiteral("|-------------------------"));
    QCOMPARE(lines[1].mid(24), QStringLiteral("Start Lumetra (6.1.3.88)!"));
    QVERIFY(lines[2].mid(24).startsWith(QStringLiteral("CPU: ")));
    QVERIFY(lines[3].mid(24).startsWith(QStringLiteral("Kernel: ")));
    QVERIFY(lines[4].mid(24).startsWith(QStringLiteral("OS Version: ")));
    QCOMPARE(lines.last().mid(24), QStringLiteral("Exit from Lumetra!"));
    // The settings store wrote its file when it was released.
    QVERIFY(readAll(getSettingsFileName()).contains("largeicons=false"));
}

// Records each start-up hook and each release step in one list and compares the whole order at the
// end. The checks inside the release functions show which services still exist at that point,
// which the order of names alone would not prove.
void TestAppSession::startupOrder()
{
    QStringList steps;
    AppEngine::StartupHooks hooks;
    hooks.contentSources = [&steps] {
        steps << QStringLiteral("content");
        // Settings are loaded before the first subsystem starts.
        QVERIFY(AppConfig::instance()->isLoaded());
    };
    hooks.translations = [&steps] { steps << QStringLiteral("translations"); };
    hooks.theme = [&steps] {
        steps << QStringLiteral("theme");
        // The release function is registered during start-up and runs at shutdown. The theme goes
        // before the exit line is logged, and it may still store a setting, which must reach the
        // file.
        ServiceRegistry::add(ServiceRegistry::ThemeManager, [&steps] {
            steps << QStringLiteral("release theme");
            QVERIFY(!logText().contains(QStringLiteral("Exit from")));
            AppConfig::instance()->setValue(QStringLiteral("theme/dark"), true);
        });
    };
    hooks.icons = [&steps] {
        steps << QStringLiteral("icons");
        // By this step the exit line is already in the log, so the line falls between the release
        // of the theme and this one.
        ServiceRegistry::add(ServiceRegistry::Compare, [&steps] {
            steps << QStringLiteral("release compare");
            QVERIFY(logText().contains(QStringLiteral("Exit from Lumetra!")));
        });
        ServiceRegistry::add(ServiceRegistry::DeviceController, [&steps] {
            steps << QStringLiteral("release device");
            // The device writes its settings before the store goes.
            QVERIFY(AppConfig::exists());
            AppConfig::instance()->setValue(QStringLiteral("device/hardware"), 3);
        });
        // The late end of the sequence: the settings store is gone but the logger remains, so a
        // release step here can still log but must not use the settings.
        ServiceRegistry::add(ServiceRegistry::IconSource, [&steps] {
            steps << QStringLiteral("release icons");
            QVERIFY(!AppConfig::exists());
            QVERIFY(DebugLogger::exists());
        });
    };
    // No -d argument is given, so "style" must not appear in the expected list.
    hooks.styleDebug = [&steps] { steps << QStringLiteral("style"); };
    AppEngine::setStartupHooks(hooks);

    ScriptedLogins logins { { false } };
    AppSession session(nullptr);
    session.setLoginDialogFactory(logins.factory());
    connect(&session, &AppSession::loginDialogCreated, this, [&steps] { steps << QStringLiteral("login"); });
    QCOMPARE(session.run(QString()), 0);
    QCOMPARE(steps,
             (QStringList { QStringLiteral("content"), QStringLiteral("translations"),
                            QStringLiteral("theme"), QStringLiteral("icons"), QStringLiteral("login"),
                            QStringLiteral("release theme"), QStringLiteral("release compare"),
                            QStringLiteral("release device"), QStringLiteral("release icons") }));
    // Both values were set by release functions, after the user had left. Finding them in the file
    // shows that the store is saved after those steps and not before.
    const QByteArray ini = readAll(getSettingsFileName());
    QVERIFY(ini.contains("dark=true"));
    QVERIFY(ini.contains("hardware=3"));
}

void TestAppSession::debugOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("debug");
    QTest::newRow("plain") << QStringList { QStringLiteral("lumetra") } << false;
    QTest::newRow("-d") << QStringList { QStringLiteral("lumetra"), QStringLiteral("-d") } << true;
    QTest::newRow("-d and a file") << QStringList { QStringLiteral("lumetra"), QStringLiteral("-d"),
                                                    QStringLiteral("a.kvx") }
                                   << true;
}

void TestAppSession::debugOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, debug);
    // Arguments and hooks are read when the engine is created, so both have to be set before the
    // first instance() call.
    AppEngine::setArguments(arguments);
    bool styleAttached = false;
    AppEngine::StartupHooks hooks;
    hooks.styleDebug = [&styleAttached] { styleAttached = true; };
    AppEngine::setStartupHooks(hooks);
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    QCOMPARE(engine->getIsDebug(), debug);
    // Reads the same flag by its property name, which is the way scripts and forms reach it.
    QCOMPARE(engine->property("isDebug").toBool(), debug);
    // The style hook runs just in debug mode; the other rows show that a plain start leaves it
    // out.
    QCOMPARE(styleAttached, debug);
    QCOMPARE(engine->getStartYear(), QDate::currentDate().year() + 10);
    QCOMPARE(engine->getZfDeviceName(), QStringLiteral("Lumetra"));
    QVERIFY(engine->getIsDesktop());
    QVERIFY(!engine->getIsTablet());
    // The engine was made without a session, so the test has to release it; cleanup fails
    // otherwise.
    AppEngineWidgets::free();
}

// Logs in, logs out from the first main window, logs in again and ends from the second. The
// services and the log must span both rounds, while the "defl/rm" flag must be cleared by the
// log-out.
void TestAppSession::logoutLoop()
{
    {
        // The user had asked to be remembered.
        AppConfig config;
        // The end of this block destroys the store and writes the file, so the session finds the
        // flag when it loads its settings.
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("defl/rm"), true);
    }
    int serviceReleases = 0;
    AppEngine::StartupHooks hooks;
    hooks.icons = [&serviceReleases] {
        ServiceRegistry::add(ServiceRegistry::Compare, [&serviceReleases] { ++serviceReleases; });
    };
    AppEngine::setStartupHooks(hooks);

    // Two accepted logins: one for the first window and one after the log-out.
    ScriptedLogins logins { { true, true } };
    AppSession session(nullptr);
    session.setLoginDialogFactory(logins.factory());
    int logoutHooks = 0;
    // The hook runs while the services are still alive and before the exit line, so code
    // registered this way may still use them.
    session.addLogoutHook([&logoutHooks, &serviceReleases] {
        ++logoutHooks;
        QCOMPARE(serviceReleases, 0);
        QVERIFY(!logText().contains(QStringLiteral("Exit from")));
    });
    QList<QStringList> opened;
    int windows = 0;
    connect(&session, &AppSession::mainWindowShown, this, [&](MainWindowBase *window) {
        auto *placeholder = qobject_cast<PlaceholderMainWindow *>(window);
        QVERIFY(placeholder);
        opened.append(placeholder->openedFiles());
        // The counter separates the two windows: the first one logs out, the second one ends the
        // program.
        if (windows++ == 0) {
            QVERIFY(AppConfig::instance()->boolValue(QStringLiteral("defl/rm")));
            // The zero timer lets the session finish its handling of the shown window before the
            // log-out is triggered.
            QTimer::singleShot(0, placeholder, [placeholder] { placeholder->logoutAction()->trigger(); });
        } else {
            // The default passed is true, so the false can only be a stored value; an absent key
            // would give true.
            QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("defl/rm"), true), false);
            // 7 is a code that the session does not produce in the other cases, so seeing it
            // returned from run shows that the exit code is passed through.
            QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
        }
    });

    QCOMPARE(session.run(QStringLiteral("/data/scan.kvx")), 7);
    QCOMPARE(logins.shown, 2);
    QCOMPARE(windows, 2);
    QCOMPARE(logoutHooks, 1);
    // One release for two logins: a log-out alone must not tear the services down.
    QCOMPARE(serviceReleases, 1);
    // Both main windows got the process's own arguments.
    QCOMPARE(
        opened,
        (QList<QStringList> { { QStringLiteral("/data/scan.kvx") }, { QStringLiteral("/data/scan.kvx") } }));
    QCOMPARE(logText().count(QStringLiteral("Exit from Lumetra!")), 1);
    QCOMPARE(logText().count(QStringLiteral("Start Lumetra")), 1);
    QVERIFY(readAll(getSettingsFileName()).contains("rm=false"));
}

// The limit is 100 MiB, 104857600 bytes, and it counts as enough; one byte less brings the
// question. A result of -1 goes with no login dialog, a result of 0 with one dialog that the
// script closes.
void TestAppSession::diskSpace_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("loginsShown");
    QTest::newRow("exactly 100 MiB: no question") << true << qint64(104857600) << 0 << false << 0 << 1;
    QTest::newRow("one byte less, Abort")
        << true << qint64(104857599) << int(QMessageBox::Abort) << true << -1 << 0;
    QTest::newRow("one byte less, Ignore")
        << true << qint64(104857599) << int(QMessageBox::Ignore) << true << 0 << 1;
    // NoButton stands for a box that was closed without a choice, and it must end the program just
    // as Abort does.
    QTest::newRow("box closed counts as Abort")
        << true << qint64(0) << int(QMessageBox::NoButton) << true << -1 << 0;
    // The free size is 0 here too, but the measurement is marked invalid, so the number must be
    // ignored and the start goes on.
    QTest::newRow("volume not measurable: enough") << false << qint64(0) << 0 << false << 0 << 1;
}

void TestAppSession::diskSpace()
{
    QFETCH(bool, valid);
    QFETCH(qint64, available);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, result);
    QFETCH(int, loginsShown);
    // 20 times 1024 to the power of 3, which is where the fixed "20.00 GB" in the expected text
    // comes from.
    const qint64 total = Q_INT64_C(21474836480);
    AppEngine::setDiskSpaceProvider([=](const QString &path) {
        // QCOMPARE contains a plain return for the failing case, which a lambda that returns a
        // DiskSpace cannot hold. The inner lambda returns nothing, so the macro compiles there; a
        // failure is recorded and the outer lambda still returns its value.
        [&] { QCOMPARE(path, getDataStorageDir()); }();
        return AppEngine::DiskSpace { valid, available, total };
    });
    ScriptedLogins logins { { false } };
    AppSession session(nullptr);
    session.setLoginDialogFactory(logins.factory());
    QString title;
    QString text;
    // Replaces the real message box, keeps the texts it would have shown and returns the row's
    // answer at once.
    session.setDiskSpaceQuestion([&](const QString &t, const QString &x) {
        title = t;
        text = x;
        return QMessageBox::StandardButton(answer);
    });
    QCOMPARE(session.run(QString()), result);
    // The title stays empty unless the question was asked, so no separate flag is needed.
    QCOMPARE(!title.isEmpty(), asked);
    QCOMPARE(logins.shown, loginsShown);
    if (asked) {
        QCOMPARE(title, QStringLiteral("Not enough free disk space"));
        // The available size is formatted by the same helper the program offers. One byte below
        // the limit still reads "100.00 MB", because 104857599 / 1048576 rounds up, so the text
        // alone does not show why the question came.
        QCOMPARE(
            text,
            QStringLiteral(
                "Lumetra requires additional free space. Please free up more disk space by deleting old or "
                "unnecessary files.\n\nFree space %1 (20.00 GB)")
                .arg(getFileSizeString(available)));
    }
    // Even the Abort path ends with the full shutdown.
    QVERIFY(logText().endsWith(QStringLiteral("|Exit from Lumetra!\n")));
}

// Leaves the question in place, unlike diskSpace(), and so checks the real box with its buttons
// and default.
void TestAppSession::diskSpaceBoxDefaultsToAbort()
{
    AppEngine::setDiskSpaceProvider([](const QString &) {
        return AppEngine::DiskSpace { true, 1024, 2048 };
    });
    ScriptedLogins logins { { false } };
    AppSession session(nullptr);
    session.setLoginDialogFactory(logins.factory());
    QString seen;
    // The real critical box: Return takes its default button.
    QTimer::singleShot(0, [&seen] {
        // The timer fires inside the modal loop of the box, which makes the box the active modal
        // widget at this moment.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::Abort | QMessageBox::Ignore);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Abort));
        QVERIFY(box->text().endsWith(QStringLiteral("Free space 1,024 Bytes (2,048 Bytes)")));
        // The key press ends the box's loop; without it run() would never return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(session.run(QString()), -1);
    // The text is filled in the timer, so this also shows that the box was really found.
    QCOMPARE(seen, QStringLiteral("Not enough free disk space"));
    QCOMPARE(logins.shown, 0);
}

// The stored flag must be in force as soon as the engine exists, and a change through the property
// must reach both the icon size and the file.
void TestAppSession::largeIconsArePersisted()
{
    {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("theme/largeicons"), true);
    }
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    QVERIFY(engine->largeIcons());
    QCOMPARE(engine->iconSize(), QSize(24, 24));
    QSignalSpy changed(engine, &AppEngineWidgets::largeIconsChanged);
    // Setting the value that is already in force must not emit the signal, or listeners would
    // reload their icons for nothing.
    engine->setLargeIcons(true);
    QCOMPARE(changed.count(), 0);
    engine->setProperty("largeIcons", false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(engine->iconSize(), QSize(16, 16));
    AppEngineWidgets::free();
    // The changed value reaches the disk when the engine is released, so the file is read after
    // free().
    QVERIFY(readAll(getSettingsFileName()).contains("largeicons=false"));
}

void TestAppSession::dateHelpersOnTheEngine()
{
    // Scripts and forms reach the helpers by name on the engine.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    const int year = QDate::currentDate().year();
    QStringList years;
    QVERIFY(QMetaObject::invokeMethod(engine, "getYearList", Q_RETURN_ARG(QStringList, years),
                                      Q_ARG(bool, true)));
    // The list runs from ten years ahead down to a hundred years back, which is 10 + 1 + 100 = 111
    // years, plus the "YYYY" heading asked for with true.
    QCOMPARE(years.size(), 112);
    QCOMPARE(years.first(), QStringLiteral("YYYY"));
    QCOMPARE(years.at(1), QString::number(engine->getStartYear()));
    QCOMPARE(years.last(), QString::number(year - 100));
    QCOMPARE(engine->getYearList(false).size(), 111);
    // 31 days and the heading. The list does not depend on a month; daysInMonth answers that
    // question.
    QCOMPARE(engine->getDaysList(true).size(), 32);
    QCOMPARE(engine->getMonthList(false).size(), 12);
    QCOMPARE(engine->getMonthList(true).first(), QStringLiteral("MM"));
    // Months are counted from 0 here, while daysInMonth below takes 2 for February.
    QCOMPARE(engine->getMonthShortName(0), engine->getMonthList(false).first());
    // 3 January 2021 is a Sunday. ISO weeks begin on Monday and belong to the year of their
    // Thursday, so the day still falls in week 53 of 2020.
    QCOMPARE(engine->getWeekNumber(QDate(2021, 1, 3)), 53);
    QCOMPARE(engine->daysInMonth(2024, 2), 29);
    QVERIFY(engine->currentTimeStamp() > qint64(1700000000));
    QString text;
    QVERIFY(QMetaObject::invokeMethod(engine, "capitalize", Q_RETURN_ARG(QString, text),
                                      Q_ARG(QString, QStringLiteral("hELLO wORLD"))));
    // Only the first letter of the whole text is raised; the capital letters later in the text
    // become small, so the second word stays small.
    QCOMPARE(text, QStringLiteral("Hello world"));
    AppEngineWidgets::free();
}

// One language written from left to right and one from right to left, so that both values of the
// rtl property and of the layout direction are covered.
void TestAppSession::languagesOnTheEngine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("january");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Русский") << false << QString::fromUtf8("Янв");
    QTest::newRow("Arabic") << "ar" << QString::fromUtf8("العربية") << true << QString::fromUtf8("يناير");
}

// A caller holding the engine reads and switches the language through its properties, as
// scripts and forms do by name.
void TestAppSession::languagesOnTheEngine()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, rtl);
    QFETCH(QString, january);
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    // Nothing stored and the C locale: English.
    QCOMPARE(engine->property("currentLanguageLocale").toString(), QStringLiteral("en"));
    // English is entry 0, which later lines use to switch back.
    QCOMPARE(engine->property("currentLanguageIndex").toInt(), 0);
    QCOMPARE(engine->getMonthShortName(0), QStringLiteral("Jan"));

    const QVariantList languages = engine->property("languages").toList();
    QCOMPARE(languages.size(), 21);
    QCOMPARE(languages.first().toMap().value("name").toString(), QStringLiteral("English"));
    // The position is looked up by locale code, so the test does not depend on the order of the
    // list beyond English being first.
    int index = -1;
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i).toMap().value("locale").toString() == code)
            index = i;
    }
    // Above 0 means both that the code was found and that it is not English, so the switch below
    // is a real change.
    QVERIFY(index > 0);
    QCOMPARE(engine->getLanguagesVector().size(), languages.size());
    // The items, and one translator for each but English, are the engine's own children.
    QVector<LanguageItem *> itemChildren;
    int translatorChildren = 0;
    for (QObject *child : engine->children()) {
        if (auto *item = qobject_cast<LanguageItem *>(child))
            itemChildren.append(item);
        translatorChildren += qobject_cast<QTranslator *>(child) ? 1 : 0;
    }
    // Compares the pointers in order: the items must be children of the engine in the same
    // sequence as in its vector, and no further item may exist.
    QCOMPARE(itemChildren, engine->getLanguagesVector());
    // 21 languages give 20 translators, since English is the source text and needs none.
    QCOMPARE(translatorChildren, languages.size() - 1);

    QSignalSpy changed(engine, &AppEngine::currentLangIndexChanged);
    QVERIFY(engine->setProperty("currentLanguageIndex", index));
    // One switch gives one signal, although the name, locale, direction and translated texts all
    // change with it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(engine->property("currentLanguageIndex").toInt(), index);
    QCOMPARE(engine->property("currentLanguage").toString(), name);
    QCOMPARE(engine->property("currentLanguageLocale").toString(), code);
    QCOMPARE(engine->property("rtl").toBool(), rtl);
    // The direction is also set on the whole application, not just reported by the engine.
    QCOMPARE(QApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(engine->getMonthShortName(0), january);

    engine->setCurrentLangIndex(0);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!engine->property("rtl").toBool());
    QCOMPARE(engine->getMonthShortName(0), QStringLiteral("Jan"));

    // The translators go with the engine.
    engine->setCurrentLangIndex(index);
    AppEngineWidgets::free();
    // With the engine gone the lookup falls back to the source text. A translator that was still
    // installed would give the foreign month name.
    QCOMPARE(QCoreApplication::translate("MonthNames", "Jan"), QStringLiteral("Jan"));
    QVERIFY(readAll(getSettingsFileName()).contains("sellang=" + code.toLatin1()));
    // The layout direction belongs to the application and outlives the engine, so the Arabic row
    // would otherwise leave later cases mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Writes the language into the file before the engine exists, so the engine must pick it up on
// creation, without any call that switches it.
void TestAppSession::engineStartsInTheStoredLanguage()
{
    {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("lang/sellang"), QStringLiteral("ru"));
    }
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    QCOMPARE(engine->getCurrentLanguageLocale(), QStringLiteral("ru"));
    QCOMPARE(engine->getCurrentLanguage(), QString::fromUtf8("Русский"));
    QVERIFY(!engine->getRTL());
    // Index 11 is December, counted from 0.
    QCOMPARE(engine->getMonthShortName(11), QString::fromUtf8("Дек"));
    AppEngineWidgets::free();
}

// Sends a file path from a second process to the running session and follows it into the main
// window. The sender is started without waiting, because this process must keep its event loop
// running to receive the message and answer it.
void TestAppSession::secondInstanceMessagesReachTheMainWindow()
{
    QTemporaryDir runtime;
    const QString id = QStringLiteral("session-test");
    // The private runtime folder keeps the hand-over away from a program instance that the user
    // may be running.
    SingleInstance single(id, nullptr, runtime.path());
    QVERIFY(!single.isRunning());
    QVERIFY(single.isListening());

    ScriptedLogins logins { { true } };
    AppSession session(&single);
    session.setLoginDialogFactory(logins.factory());
    QStringList opened;
    int raised = 0;
    connect(&session, &AppSession::mainWindowShown, this, [&](MainWindowBase *window) {
        // By the time the signal is emitted, the session has already named this window as the one
        // to bring to the front.
        QCOMPARE(single.activationWindow(), window);
        connect(window, &MainWindowBase::needToShow, this, [&raised] { ++raised; });
        auto *sender = new QProcess(window);
        sender->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper"));
        sender->setArguments(
            { QStringLiteral("send"), runtime.path(), id, QStringLiteral("/tmp/second.kvx") });
        connect(sender, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), window,
                [&, window, sender](int code) {
                    // The helper ends with 0 only when the message was taken, so the window has
                    // its file by the time the list is read here.
                    QCOMPARE(code, 0);
                    opened = qobject_cast<PlaceholderMainWindow *>(window)->openedFiles();
                    sender->deleteLater();
                    QCoreApplication::exit(0);
                });
        sender->start();
    });
    QCOMPARE(session.run(QString()), 0);
    QCOMPARE(opened, QStringList { QStringLiteral("/tmp/second.kvx") });
    // The message asked for the window to come to the front.
    QCOMPARE(raised, 1);
    // After the run no window may be left as the target of later messages.
    QVERIFY(!single.activationWindow());
}

// A scan file handed over while the offline scan window is open over the login dialog: the
// offline window comes to the front (it takes the clicks and keys, not the dialog under it), and
// that is all: the main window after the login opens nothing.
void TestAppSession::fileHandedOverDuringLoginOnlyRaisesTheDialog()
{
    QTemporaryDir runtime;
    const QString id = QStringLiteral("session-before-login");
    SingleInstance single(id, nullptr, runtime.path());
    QVERIFY(single.isListening());
    const QString file = QStringLiteral("/tmp/before login.kvx");

    AppSession session(&single);
    // The offline window is a child of the login dialog and may go with it; the guarded pointer
    // then turns null instead of dangling.
    QPointer<QDialog> offline;
    bool offlineInFront = false;
    bool loginStaysBehind = false;
    int senderCode = -1;
    // The placeholder entry tells "no main window came" from "a window came and opened nothing";
    // the final check accepts just the second.
    QStringList opened { QStringLiteral("<no main window>") };
    int logins = 0;
    session.setLoginDialogFactory([&] {
        auto *login = new PlaceholderLoginDialog();
        // One login is expected. A further dialog is closed at once, so a wrong return to the
        // login ends the run instead of blocking it.
        if (logins++ > 0) {
            QTimer::singleShot(0, login, [login] { login->reject(); });
            return login;
        }
        QTimer::singleShot(0, login, [&, login] {
            offline = new QDialog(login);
            offline->setWindowTitle(QStringLiteral("Offline scan"));
            // Modal together with show() blocks the login dialog without starting a nested loop,
            // so the lines after it still run.
            offline->setModal(true);
            offline->show();
            // The user put it aside.
            offline->showMinimized();
            // Both windows start minimized, so a window that is no longer minimized afterwards
            // must have been raised by the message.
            login->showMinimized();
            auto *sender = new QProcess(login);
            sender->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper"));
            sender->setArguments({ QStringLiteral("send"), runtime.path(), id, file });
            connect(sender, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), login,
                    [&, login](int code) {
                        senderCode = code;
                        // The states are saved in variables and checked after run(), because the
                        // lines below must still close the dialogs even when a state is wrong.
                        offlineInFront = offline && offline->isVisible()
                            && !(offline->windowState() & Qt::WindowMinimized)
                            && QApplication::activeModalWidget() == offline;
                        // Raised too, for the user to come back to, but not activated over it.
                        loginStaysBehind = !(login->windowState() & Qt::WindowMinimized)
                            && QApplication::activeWindow() != login;
                        // The user closes the offline window and logs in.
                        offline->reject();
                        // The login is accepted after the hand-over, so a path that had been kept
                        // for later would now show up in the main window.
                        login->loginButton()->click();
                    });
            sender->start();
        });
        return login;
    });
    connect(&session, &AppSession::mainWindowShown, this, [&](MainWindowBase *window) {
        opened = qobject_cast<PlaceholderMainWindow *>(window)->openedFiles();
        QTimer::singleShot(0, window, [] { QCoreApplication::exit(0); });
    });
    QCOMPARE(session.run(QString()), 0);
    QCOMPARE(senderCode, 0);
    QVERIFY(offlineInFront);
    QVERIFY(loginStaysBehind);
    // The message was taken, as the sender's code shows, yet the path is not opened.
    QCOMPARE(opened, QStringList());
}

// The dialog appears in two situations, at program start and after a log-out, and both must treat
// the hand-over alike.
void TestAppSession::handOverDuringACancelledLoginIsGone_data()
{
    QTest::addColumn<bool>("logOutFirst");
    QTest::newRow("login after a log-out") << true;
    QTest::newRow("first login") << false;
}

// A scan file handed over while the login dialog is up, and then the user closes the dialog: the
// hand-over only brought the dialog to the front, so the next start opens only its own file.
void TestAppSession::handOverDuringACancelledLoginIsGone()
{
    QFETCH(bool, logOutFirst);
    QTemporaryDir runtime;
    const QString id = QStringLiteral("session-cancelled");
    const QString file = QStringLiteral("/tmp/handed over, then cancelled.kvx");
    int senderCode = -1;
    {
        // The block ends the session and then the instance before the next start uses the same id
        // and folder; otherwise that start would find a running instance.
        SingleInstance single(id, nullptr, runtime.path());
        QVERIFY(single.isListening());
        AppSession session(&single);
        int logins = 0;
        session.setLoginDialogFactory([&] {
            auto *login = new PlaceholderLoginDialog();
            // With logOutFirst the first dialog is accepted, its main window logs out at once, and
            // the second dialog receives the file. Without it the counter is not used and the
            // first dialog receives the file.
            if (logOutFirst && logins++ == 0) {
                QTimer::singleShot(0, login, [login] { login->loginButton()->click(); });
                return login;
            }
            QTimer::singleShot(0, login, [&, login] {
                auto *sender = new QProcess(login);
                sender->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper"));
                sender->setArguments({ QStringLiteral("send"), runtime.path(), id, file });
                connect(sender, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), login,
                        [&, login](int code) {
                            senderCode = code;
                            // The user closes the login dialog: the program ends.
                            login->reject();
                        });
                sender->start();
            });
            return login;
        });
        QStringList opened;
        connect(&session, &AppSession::mainWindowShown, this, [&](MainWindowBase *window) {
            auto *placeholder = qobject_cast<PlaceholderMainWindow *>(window);
            // Adds up the files of all main windows, so a file opened in any of them would be
            // seen.
            opened += placeholder->openedFiles();
            QTimer::singleShot(0, placeholder, [placeholder] { placeholder->logoutAction()->trigger(); });
        });
        QCOMPARE(session.run(QString()), 0);
        QCOMPARE(opened, QStringList());
    }
    // Makes sure that the message did arrive; otherwise the empty list above would prove nothing.
    QCOMPARE(senderCode, 0);
    QVERIFY(!readAll(getSettingsFileName()).contains("handedover"));

    // The next start: only its own file opens after its login.
    const auto nextStart = [this, &id, &runtime](const QString &ownFile) {
        // The same id and folder as before, so anything that the first run had left there for a
        // later start would be picked up.
        SingleInstance single(id, nullptr, runtime.path());
        ScriptedLogins logins { { true } };
        AppSession session(&single);
        session.setLoginDialogFactory(logins.factory());
        QStringList opened;
        connect(&session, &AppSession::mainWindowShown, this, [&](MainWindowBase *window) {
            opened = qobject_cast<PlaceholderMainWindow *>(window)->openedFiles();
            QTimer::singleShot(0, window, [] { QCoreApplication::exit(0); });
        });
        // A failed run gives a marker text and not an empty list, so it cannot be mistaken for a
        // window without files.
        return session.run(ownFile) == 0 ? opened : QStringList { QStringLiteral("<failed>") };
    };
    const QString own = QStringLiteral("/tmp/own.kvx");
    // Exactly one entry is allowed: the start's own file, without the path that was handed over
    // before the login was cancelled.
    QCOMPARE(nextStart(own), QStringList { own });
}

// The macro creates the QApplication that the dialogs, the modal loops and the zero timers of
// these cases run in.
QTEST_MAIN(TestAppSession)
#include "tst_appsession.moc"
