/*
 * Tests singleton services, the registry that releases them by rank, and value holders told apart
 * by a tag type. A service is built by the first instance() call and destroyed by its own free()
 * or by the registry when its rank is released. The small services here keep counters and flags in
 * static or global variables that the test slots set and read. This state outlives a slot, so each
 * slot resets what it relies on or has to be its first user.
 */
#include "installedvalue.h"
#include "serviceregistry.h"
#include "singleton.h"

#include <QtConcurrent>
#include <QtTest>

#include <atomic>

namespace {

// Atomic because a broken singleton would run the constructor on several threads at once.
std::atomic<int> constructed { 0 };
QStringList released;

class SlowService : public Singleton<SlowService>
{
public:
    explicit SlowService(QObject *parent)
        : Singleton<SlowService>(parent)
    {
        ++constructed;
        // Widen the window in which a second thread could build its own.
        QThread::msleep(20);
        // With this entry the registry can destroy the service without a call to free() in the
        // test; the destructor's "slow" then marks its place in the release order.
        registerRelease(ServiceRegistry::Compare);
    }
    ~SlowService() override { released.append(QStringLiteral("slow")); }
};

class Throwing : public Singleton<Throwing>
{
public:
    // Static, since instance() takes no arguments and the test has to choose the outcome before
    // the object exists.
    static inline bool fail = true;
    explicit Throwing(QObject *parent)
        : Singleton<Throwing>(parent)
    {
        if (fail)
            throw std::runtime_error("no");
    }
};

// Looks itself up while it is being released.
class SelfReading : public Singleton<SelfReading>
{
public:
    // Would reach 2 if the lookup in the destructor built a replacement. Nothing resets it, so the
    // checks for 1 need the test to be the first user.
    static inline int built = 0;
    static inline SelfReading *seen = nullptr;
    static inline bool existed = false;
    explicit SelfReading(QObject *parent)
        : Singleton<SelfReading>(parent)
    {
        ++built;
    }
    ~SelfReading() override
    {
        existed = exists();
        seen = instance();
    }
};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceAcrossThreads();
    void freeAndRecreate();
    void destructorSeesItself();
    void failedConstructionStoresNothing();
    void registryReleasesInRankOrder();
    void installedValues();
};

void TestSingleton::oneInstanceAcrossThreads()
{
    constructed = 0;
    QList<int> workers;
    for (int i = 0; i < 16; ++i)
        workers.append(i);
    const std::function<quintptr(const int &)> grab
        = [](const int &) { return quintptr(SlowService::instance()); };
    const QList<quintptr> seen = QtConcurrent::blockingMapped<QList<quintptr>>(workers, grab);
    QCOMPARE(constructed.load(), 1);
    for (quintptr p : seen)
        QCOMPARE(p, quintptr(SlowService::instance()));
    SlowService::free();
    QVERIFY(!SlowService::exists());
}

void TestSingleton::freeAndRecreate()
{
    SlowService *first = SlowService::instance();
    QVERIFY(first);
    SlowService::free();
    SlowService::free(); // a second release is harmless
    QVERIFY(!SlowService::exists());
    // The address is not compared with the first one, because the new object may be given the same
    // memory.
    SlowService *second = SlowService::instance();
    QVERIFY(second);
    QVERIFY(SlowService::exists());
    SlowService::free();
}

void TestSingleton::destructorSeesItself()
{
    SelfReading *first = SelfReading::instance();
    QCOMPARE(SelfReading::built, 1);
    SelfReading::free();
    // The dying service is still the one instance() answers; no second one was built.
    QVERIFY(SelfReading::existed);
    // Compares addresses only: the object is already destroyed here, so neither pointer may be
    // dereferenced.
    QCOMPARE(SelfReading::seen, first);
    QCOMPARE(SelfReading::built, 1);
    QVERIFY(!SelfReading::exists());
}

void TestSingleton::failedConstructionStoresNothing()
{
    Throwing::fail = true;
    QVERIFY_EXCEPTION_THROWN(Throwing::instance(), std::runtime_error);
    QVERIFY(!Throwing::exists());
    // The mutex was released: a later attempt can succeed.
    Throwing::fail = false;
    QVERIFY(Throwing::instance());
    Throwing::free();
}

void TestSingleton::registryReleasesInRankOrder()
{
    // Earlier slots that freed a SlowService have left "slow" in the list.
    released.clear();
    ServiceRegistry::add(ServiceRegistry::DebugLogger, [] { released.append(QStringLiteral("log")); });
    ServiceRegistry::add(ServiceRegistry::AppConfig, [] { released.append(QStringLiteral("config")); });
    ServiceRegistry::add(ServiceRegistry::ThemeManager, [] { released.append(QStringLiteral("theme")); });
    ServiceRegistry::add(ServiceRegistry::DeviceController,
                         [] { released.append(QStringLiteral("device")); });
    SlowService::instance(); // registers itself at the rank of the comparison selection
    // Registering a rank again replaces the entry.
    ServiceRegistry::add(ServiceRegistry::UserData, [] { released.append(QStringLiteral("wrong")); });
    ServiceRegistry::add(ServiceRegistry::UserData, [] { released.append(QStringLiteral("user")); });
    // A release that registers its rank again (a late log line) does not loop.
    ServiceRegistry::add(ServiceRegistry::IconSource, [] {
        released.append(QStringLiteral("icons"));
        ServiceRegistry::add(ServiceRegistry::IconSource,
                             [] { released.append(QStringLiteral("icons again")); });
    });

    // Only the theme's rank lies in this range; the other entries stay registered for
    // releaseAll().
    ServiceRegistry::releaseRange(INT_MIN, ServiceRegistry::ExitLine);
    QCOMPARE(released, QStringList { QStringLiteral("theme") });
    ServiceRegistry::releaseAll();
    // The order follows the ranks, not the calls to add(): "log" was registered first and comes
    // last. The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(released,
             (QStringList { QStringLiteral("theme"), QStringLiteral("slow"), QStringLiteral("device"),
                            QStringLiteral("user"), QStringLiteral("config"), QStringLiteral("icons"),
                            QStringLiteral("log") }));
    QVERIFY(!SlowService::exists());
    // The entry added during the release is kept for the next releaseAll(), which runs it and
    // leaves the rank empty.
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::IconSource));
    ServiceRegistry::releaseAll();
    QCOMPARE(released.last(), QStringLiteral("icons again"));
    QVERIFY(!ServiceRegistry::contains(ServiceRegistry::IconSource));
}

void TestSingleton::installedValues()
{
    struct First;
    struct Second;
    using A = InstalledValue<First, int>;
    using B = InstalledValue<Second, int>;
    QCOMPARE(A::get(), 0);
    // set() hands back the value it replaces: 0 here, then 5.
    QCOMPARE(A::set(5), 0);
    QCOMPARE(A::set(7), 5);
    // Holders of the same type under other tags are their own.
    QCOMPARE(B::get(), 0);

    // Changes from many threads at once are made one at a time.
    QList<int> workers;
    for (int i = 0; i < 8; ++i)
        workers.append(i);
    const std::function<void(const int &)> count = [](const int &) {
        for (int i = 0; i < 2000; ++i)
            B::update([](int &value) { ++value; });
    };
    QtConcurrent::blockingMap(workers, count);
    // 8 workers times 2000 increments; a lost update would give less.
    QCOMPARE(B::get(), 16000);
    QCOMPARE(A::get(), 7);
}

QTEST_MAIN(TestSingleton)
#include "tst_singleton.moc"
