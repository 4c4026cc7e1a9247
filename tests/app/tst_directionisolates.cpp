#include "appconfig.h"
#include "directionisolates.h"
#include "languagemanager.h"
#include "lumetraresources.h"
#include "textorder.h"
#include "utils.h"

#include <QtTest>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

// Left-to-right runs in right-to-left text: the isolating helpers, and the energy unit texts as the
// Arabic translation lays them out. Visual order is read from Qt's own text layout (the one
// painters and labels draw with): the x of a cursor position between two characters of a run.
class TestDirectionIsolates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void unchangedLeftToRight();
    void helpers_data();
    void helpers();
    void matches();
    void energyUnitKeepsItsOrder_data();
    void energyUnitKeepsItsOrder();
    void paintedRunsStandAlike_data();
    void paintedRunsStandAlike();

private:
    static void useLanguage(LanguageManager &languages, const QString &code);
    // x of the cursor at index in text laid out as one right-to-left paragraph.
    QTemporaryDir m_home;
};

void TestDirectionIsolates::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    lumetraInitResources();
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
}

void TestDirectionIsolates::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestDirectionIsolates::useLanguage(LanguageManager &languages, const QString &code)
{
    AppConfig::instance()->setValue("lang/sellang", code);
    languages.initTranslations(QStringLiteral(":/lang"));
    QCOMPARE(languages.getCurrentLanguageLocale(), code);
}

void TestDirectionIsolates::unchangedLeftToRight()
{
    const QString label = QStringLiteral("2026-12-15 07_18 - John Smith");
    QCOMPARE(DirectionIsolates::ltr(label), label);
    QCOMPARE(DirectionIsolates::firstStrong(label), label);
    QCOMPARE(DirectionIsolates::ltrRuns(label, { QStringLiteral("07_18") }), label);
    QCOMPARE(createEnergySuffix(false), QString::fromUtf8(" Joules (×10ˉ²)"));
}

void TestDirectionIsolates::helpers_data()
{
    const QChar lri(0x2066);
    const QChar fsi(0x2068);
    const QChar pdi(0x2069);
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one run") << QStringLiteral("a 07_18 b") << QStringList { QStringLiteral("07_18") }
                             << QStringLiteral("a ") + lri + QStringLiteral("07_18") + pdi
            + QStringLiteral(" b");
    QTest::newRow("every occurrence")
        << QStringLiteral("x1 x1") << QStringList { QStringLiteral("x1") }
        << lri + QStringLiteral("x1") + pdi + QLatin1Char(' ') + lri + QStringLiteral("x1") + pdi;
    QTest::newRow("shorter run inside a longer one stays")
        << QStringLiteral("J (x10)") << QStringList { QStringLiteral("(x10)"), QStringLiteral("x10") }
        << QStringLiteral("J ") + lri + QStringLiteral("(x10)") + pdi;
    QTest::newRow("inside an outside isolate stays")
        << fsi + QStringLiteral("x10") + pdi << QStringList { QStringLiteral("x10") }
        << fsi + QStringLiteral("x10") + pdi;
    QTest::newRow("no run") << QStringLiteral("abc") << QStringList { QString(), QStringLiteral("zz") }
                            << QStringLiteral("abc");
}

void TestDirectionIsolates::helpers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    QFETCH(QString, expected);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(DirectionIsolates::ltrRuns(text, runs), expected);
    QCOMPARE(DirectionIsolates::ltr(QStringLiteral("5 kg")),
             QChar(0x2066) + QStringLiteral("5 kg") + QChar(0x2069));
    QCOMPARE(DirectionIsolates::firstStrong(QStringLiteral("Ann")),
             QChar(0x2068) + QStringLiteral("Ann") + QChar(0x2069));
    QCOMPARE(DirectionIsolates::ltr(QString()), QString());
    QCOMPARE(DirectionIsolates::stripped(DirectionIsolates::ltrRuns(text, runs)),
             DirectionIsolates::stripped(text));
}

void TestDirectionIsolates::matches()
{
    const QRegularExpression ranges(QStringLiteral("\\[[^\\[\\]]*\\]"));
    const QString text = QStringLiteral("a [0.0 &gt; 2.0] b [1 - 2] c");
    QCOMPARE(DirectionIsolates::ltrMatches(text, ranges), text);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QChar lri(0x2066);
    const QChar pdi(0x2069);
    QCOMPARE(DirectionIsolates::ltrMatches(text, ranges),
             QStringLiteral("a ") + lri + QStringLiteral("[0.0 &gt; 2.0]") + pdi + QStringLiteral(" b ") + lri
                 + QStringLiteral("[1 - 2]") + pdi + QStringLiteral(" c"));
    // Already isolated: left alone.
    const QString isolated = lri + QStringLiteral("[1]") + pdi;
    QCOMPARE(DirectionIsolates::ltrMatches(isolated, ranges), isolated);
    QCOMPARE(DirectionIsolates::ltrMatches(text, QRegularExpression(QStringLiteral("("))), text);
}

void TestDirectionIsolates::energyUnitKeepsItsOrder_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("unit") << 0;
    QTest::newRow("value with unit") << 1;
    QTest::newRow("value with unit, rich text") << 2;
    QTest::newRow("unit, rich text") << 3;
}

// In Arabic the scale "(×10ˉ²)" reads as it does in every language, left to right: the sign, the
// ten, the minus, the two; and the value keeps its digits in order.
void TestDirectionIsolates::energyUnitKeepsItsOrder()
{
    QFETCH(int, form);
    LanguageManager languages;
    useLanguage(languages, QStringLiteral("ar"));
    const auto english = qScopeGuard([&languages] { languages.setCurrentLangIndex(0); });
    QVERIFY(languages.getRTL());

    const bool rich = form >= 2;
    const QString composed
        = form == 1 || form == 2 ? createEnergyText(-12.5, false, rich) : createEnergySuffix(rich);
    // The text as shown: rich text through a document, whose block holds the plain characters.
    QString shown = composed;
    if (rich) {
        QTextDocument document;
        document.setHtml(composed);
        shown = document.firstBlock().text();
    }
    QVERIFY2(!shown.contains(QLatin1String("Joules")), qPrintable(shown)); // translated
    const int times = shown.indexOf(QChar(0x00d7));
    QVERIFY(times >= 0);
    // Cursor positions inside the run: between "×" and "1", between "1" and "0", and between the
    // minus and the two of the exponent.
    const int exponent = shown.indexOf(rich ? QChar('2') : QChar(0x00b2), times);
    QVERIFY(exponent > times + 3);
    const OneLineLayout line(shown, Qt::RightToLeft, QApplication::font());
    const qreal afterTimes = line.x(times + 1);
    const qreal insideTen = line.x(times + 2);
    const qreal beforeTwo = line.x(exponent);
    QVERIFY2(afterTimes < insideTen && insideTen < beforeTwo,
             qPrintable(
                 QStringLiteral("%1 %2 %3 in %4").arg(afterTimes).arg(insideTen).arg(beforeTwo).arg(shown)));
    if (form == 1 || form == 2) {
        // "-12.50": the minus before the digits, "12" before ".50".
        const int value = shown.indexOf(QStringLiteral("-12.50"));
        QVERIFY2(value >= 0, qPrintable(shown));
        QVERIFY(line.x(value + 1) < line.x(value + 2));
        QVERIFY(line.x(value + 2) < line.x(value + 4));
    }
}

void TestDirectionIsolates::paintedRunsStandAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    // Where the run stands left to right when it stands at flags right to left.
    QTest::addColumn<int>("leftToRightFlags");
    const int middle = Qt::AlignVCenter | Qt::TextSingleLine;
    const int right = Qt::AlignRight | middle;
    const int left = Qt::AlignLeft | middle;
    QTest::newRow("mark, right, absolute") << "5" << (right | Qt::AlignAbsolute) << right;
    QTest::newRow("negative value, centred") << "-4.5" << int(Qt::AlignCenter) << int(Qt::AlignCenter);
    QTest::newRow("value, left, absolute") << "-12.50" << (left | Qt::AlignAbsolute) << left;
    QTest::newRow("value, leading side") << "6.25" << left << right;
    QTest::newRow("value, trailing side") << "6.25" << right << left;
    QTest::newRow("value, no horizontal flag") << "75.39" << middle << right;
}

// A value drawn on its own right to left stands where it stands left to right (on the other side
// where its alignment follows the direction), pixel for pixel. The isolate characters that keep a
// minus in front are in few fonts: a fallback font that has them (the scripts install one, as an
// Arabic desktop has) brought its taller line into the layout and moved the value down.
void TestDirectionIsolates::paintedRunsStandAlike()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(int, leftToRightFlags);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QVERIFY2(QFontMetrics(font).inFont(DirectionIsolates::LeftToRight),
             "a font with the isolate characters is installed (scripts/deps), so the fallback is exercised");
    const QRect box(20, 10, 120, 40);
    const auto picture = [&](Qt::LayoutDirection direction, int drawFlags) {
        QGuiApplication::setLayoutDirection(direction);
        QImage image(160, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        painter.setFont(font);
        painter.setPen(Qt::black);
        QRect bounding;
        DirectionIsolates::drawText(painter, box, drawFlags, DirectionIsolates::ltr(text), &bounding);
        painter.end();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return qMakePair(image, bounding);
    };
    const auto expected = picture(Qt::LeftToRight, leftToRightFlags);
    const auto rightToLeft = picture(Qt::RightToLeft, flags);
    QCOMPARE(rightToLeft.second, expected.second);
    QVERIFY2(rightToLeft.first == expected.first, qPrintable(text));
}

QTEST_MAIN(TestDirectionIsolates)
#include "tst_directionisolates.moc"
