// A tool button narrower than its text draws the text cut at its end with "…" (never its middle,
// cut at both ends), shows the whole text as its tool tip, and lets its row shrink it.

#include "buttontextelider.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

class TestButtonTextElider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void squeezedText_data();
    void squeezedText();
    void ownToolTipKept();
    void rowShrinksTheButton();
};

namespace {

const QString kLong = QString::fromUtf8("Normales Flächendiagramm anzeigen");

QImage drawn(QToolButton &button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestButtonTextElider::initTestCase()
{
    // The style sheet's buttons, as the results window's pages show them.
    qApp->setStyleSheet(QStringLiteral("QToolButton[class~=\"btn-info\"] { background-color: #50ABC2; "
                                       "color: #ffffff; border: none; padding: 5px 14px; }"));
}

void TestButtonTextElider::squeezedText_data()
{
    QTest::addColumn<QString>("styleClass");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("missing");
    QTest::newRow("text only, a little short") << QString() << int(Qt::ToolButtonTextOnly) << 20;
    QTest::newRow("text only, half") << QString() << int(Qt::ToolButtonTextOnly) << 120;
    QTest::newRow("styled") << QStringLiteral("btn-info") << int(Qt::ToolButtonTextOnly) << 60;
    QTest::newRow("text beside icon") << QString() << int(Qt::ToolButtonTextBesideIcon) << 60;
    QTest::newRow("whole room") << QString() << int(Qt::ToolButtonTextOnly) << 0;
}

void TestButtonTextElider::squeezedText()
{
    QFETCH(QString, styleClass);
    QFETCH(int, style);
    QFETCH(int, missing);
    QWidget window;
    auto makeButton = [&](const QString &text) {
        auto *button = new QToolButton(&window);
        button->setProperty("class", styleClass);
        button->setToolButtonStyle(Qt::ToolButtonStyle(style));
        if (style != Qt::ToolButtonTextOnly) {
            QPixmap icon(16, 16);
            icon.fill(Qt::darkRed);
            button->setIcon(QIcon(icon));
        }
        button->setText(text);
        return button;
    };
    QToolButton *button = makeButton(kLong);
    ButtonTextElider::install(button);
    QVERIFY(ButtonTextElider::isInstalled(button));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = button->sizeHint().width() - missing;
    button->setGeometry(0, 0, width, button->sizeHint().height());

    const QString shown = ButtonTextElider::shownText(button);
    if (missing == 0) {
        QCOMPARE(shown, kLong);
    } else {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(kLong.startsWith(shown.chopped(1)));
        QVERIFY(shown.size() >= 2);
        QVERIFY(button->fontMetrics().horizontalAdvance(shown)
                <= button->fontMetrics().horizontalAdvance(kLong) - missing);
    }
    // The button draws just what a button of that width with the shorter text draws.
    QToolButton *reference = makeButton(shown);
    reference->setGeometry(0, 40, width, button->height());
    reference->show();
    QCOMPARE(drawn(*button), drawn(*reference));

    // The tool tip tells the whole text where it is cut.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(button, &help);
    if (missing == 0) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), kLong);
    }
    QToolTip::hideText();
}

void TestButtonTextElider::ownToolTipKept()
{
    QWidget window;
    auto *button = new QToolButton(&window);
    button->setText(kLong);
    button->setToolTip(QStringLiteral("Save as picture"));
    ButtonTextElider::install(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setGeometry(0, 0, button->sizeHint().width() / 2, button->sizeHint().height());
    QVERIFY(ButtonTextElider::shownText(button) != kLong);
    // The button's own tool tip stays what it is.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(button, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Save as picture"));
    QToolTip::hideText();
}

void TestButtonTextElider::rowShrinksTheButton()
{
    // A row narrower than its buttons' texts: the buttons shrink inside the row, and none is cut
    // at its start.
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    QList<QToolButton *> buttons;
    for (const QString &text :
         { kLong, QStringLiteral("Farbige Ansicht"), QStringLiteral("Nervenzentren") }) {
        auto *button = new QToolButton(&row);
        button->setText(text);
        ButtonTextElider::install(button);
        layout->addWidget(button);
        buttons << button;
    }
    int whole = 0;
    for (QToolButton *button : buttons)
        whole += button->sizeHint().width();
    QVERIFY(row.minimumSizeHint().width() < whole);
    const int width = whole * 2 / 3;
    QVERIFY(row.minimumSizeHint().width() <= width);
    row.resize(width, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    for (QToolButton *button : buttons) {
        QVERIFY(button->geometry().right() < width);
        const QString shown = ButtonTextElider::shownText(button);
        QVERIFY2(shown == button->text()
                     || (shown.endsWith(QChar(0x2026)) && button->text().startsWith(shown.chopped(1))),
                 qPrintable(shown));
    }
}

QTEST_MAIN(TestButtonTextElider)
#include "tst_buttontextelider.moc"
