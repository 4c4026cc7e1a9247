#include "cardwidget.h"
#include "programcolors.h"
#include "simpleimagepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

class TestCardWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshCard();
    void stateColours_data();
    void stateColours();
    void radiusNotifiesOnChange();
    void buttons();
    void pictureAtLogicalSize();
    void narrowRow_data();
    void narrowRow();
    void longWordsStayInsideTheCard_data();
    void longWordsStayInsideTheCard();
    void longTitleShowsEveryLine_data();
    void longTitleShowsEveryLine();
    void longWordStaysWhole_data();
    void longWordStaysWhole();
    void outlinePixels();
};

void TestCardWidget::freshCard()
{
    CardWidget card;
    card.setTitle(QStringLiteral("Energy"));
    card.show();
    QCOMPARE(card.outlinePen().color(), ZoneColors::ZGreen);
    QCOMPARE(card.outlinePen().width(), 2);
    QCOMPARE(card.borderRadius(), 8);
    const auto labels = card.findChildren<QLabel *>();
    int visible = 0;
    for (QLabel *label : labels)
        visible += label->isVisible();
    QCOMPARE(visible, 1);
    QVERIFY(!card.findChild<SimpleImagePanel *>()->isVisible());
}

void TestCardWidget::stateColours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal") << 0 << ZoneColors::ZGreen;
    QTest::newRow("warning") << 1 << ZoneColors::ZYellow;
    QTest::newRow("alarm") << 2 << ZoneColors::ZRed;
    QTest::newRow("unknown") << 5 << ZoneColors::ZGreen;
}

void TestCardWidget::stateColours()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    CardWidget card;
    card.setState(CardWidget::Alarm);
    card.setState(state);
    QCOMPARE(card.outlinePen().color(), colour);
}

void TestCardWidget::radiusNotifiesOnChange()
{
    CardWidget card;
    QSignalSpy spy(&card, &CardWidget::borderRadiusChanged);
    card.setBorderRadius(8);
    QCOMPARE(spy.count(), 0);
    card.setProperty("borderRadius", 12);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(card.borderRadius(), 12);
}

void TestCardWidget::buttons()
{
    CardWidget card;
    card.show();
    QSignalSpy view(&card, &CardWidget::viewClicked);
    QSignalSpy info(&card, &CardWidget::infoClicked);
    const auto buttons = card.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    buttons.at(0)->click();
    buttons.at(1)->click();
    QCOMPARE(view.count(), 1);
    QCOMPARE(info.count(), 1);
    card.setInfoButtonVisible(false);
    QVERIFY(buttons.at(0)->isVisible());
    QVERIFY(!buttons.at(1)->isVisible());
    card.setButtonsVisible(false);
    QVERIFY(!buttons.at(0)->isVisible());
}

void TestCardWidget::pictureAtLogicalSize()
{
    CardWidget card;
    QPixmap pixmap(200, 100);
    pixmap.fill(Qt::blue);
    card.setPixmap(pixmap);
    const QSize expected(qRound(200 / card.devicePixelRatioF()), qRound(100 / card.devicePixelRatioF()));
    QCOMPARE(card.findChild<SimpleImagePanel *>()->size(), expected);
    card.setPixmap(pixmap);
    QCOMPARE(card.findChild<SimpleImagePanel *>()->size(), expected);
}

void TestCardWidget::narrowRow_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("width");
    // The summary's rows in a window of 1000 pixels next to the scan lists, and a wider one.
    QTest::newRow("four cards, 640 wide") << 4 << 640;
    QTest::newRow("five cards, 640 wide") << 5 << 640;
    QTest::newRow("four cards, 1200 wide") << 4 << 1200;
}

// A row of cards with pictures and long entries fits a narrow width: the texts wrap and the
// pictures shrink with their proportions; with room to spare the pictures keep their own size.
void TestCardWidget::narrowRow()
{
    QFETCH(int, cards);
    QFETCH(int, width);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    QList<CardWidget *> made;
    for (int i = 0; i < cards; ++i) {
        auto *card = new CardWidget(&row);
        card->setTitle(QStringLiteral("Energy field"));
        // As the summary shows them: the View button only.
        card->setInfoButtonVisible(false);
        QPixmap picture(qRound(240 * row.devicePixelRatioF()), qRound(180 * row.devicePixelRatioF()));
        picture.setDevicePixelRatio(row.devicePixelRatioF());
        picture.fill(Qt::darkCyan);
        card->setPixmap(picture);
        card->setText(QStringLiteral("Coccyx, Pelvis minor zone: 0%<br><br>Hormonal activity: 45%"));
        layout->addWidget(card, 1);
        made.append(card);
    }
    QVERIFY(row.minimumSizeHint().width() <= width);
    row.resize(width, 700);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTRY_COMPARE(row.width(), width);
    for (CardWidget *card : made) {
        QVERIFY2(card->geometry().right() < width, qPrintable(QString::number(card->geometry().right())));
        auto *panel = card->findChild<SimpleImagePanel *>();
        const QSize shown = panel->size();
        QVERIFY(shown.width() <= 240 && shown.height() <= 180);
        QVERIFY(shown.width() >= 80);
        // The picture is drawn with its proportions whatever room the panel has.
        const QImage drawn = panel->grab().toImage();
        int filledWidth = 0;
        int filledHeight = 0;
        for (int x = 0; x < drawn.width(); ++x)
            filledWidth += drawn.pixelColor(x, drawn.height() / 2) == QColor(Qt::darkCyan) ? 1 : 0;
        for (int y = 0; y < drawn.height(); ++y)
            filledHeight += drawn.pixelColor(drawn.width() / 2, y) == QColor(Qt::darkCyan) ? 1 : 0;
        QVERIFY(filledWidth > 0 && filledHeight > 0);
        QVERIFY2(qAbs(filledWidth * 180 - filledHeight * 240) <= 2 * 240,
                 qPrintable(QStringLiteral("%1 x %2").arg(filledWidth).arg(filledHeight)));
        if (width >= 1200)
            QCOMPARE(shown, QSize(240, 180));
    }
}

void TestCardWidget::longWordsStayInsideTheCard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // German organ and value names longer than a card of the summary's second row is wide.
    QTest::newRow("organ") << QString::fromUtf8("Bauchspeicheldrüse: 89%<br><br>Milz: 91%") << 560;
    QTest::newRow("coloured value") << QStringLiteral("<font color=\"#8a6d3b\">Energiereserve: 38.71</font>")
                                    << 560;
    QTest::newRow("plain words") << QStringLiteral("Coccyx, Pelvis minor zone: 0%") << 560;
    // Japanese words with a prolonged sound mark or an iteration mark inside them.
    QTest::newRow("Japanese value") << QString::fromUtf8("7.81 ジュール (×10-2)") << 300;
    QTest::newRow("Japanese dosha") << QString::fromUtf8("ヴァータ: 38%<br>カピター: 20%<br>スヽメ: 5%")
                                    << 300;
}

// A word wider than its card takes a smaller font instead of being split or cut; the card is at
// least as wide as the word in that font (a row wider than its view scrolls), and each card's
// text shows every line and every word whole.
void TestCardWidget::longWordsStayInsideTheCard()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    QList<CardWidget *> made;
    for (int i = 0; i < 5; ++i) {
        auto *card = new CardWidget(&row);
        card->setTitle(QStringLiteral("Balance"));
        card->setInfoButtonVisible(false);
        card->setText(text);
        layout->addWidget(card, 1);
        made.append(card);
    }
    // The row as narrow as its view, or as its cards allow.
    width = qMax(width, row.minimumSizeHint().width());
    row.resize(width, 700);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTRY_COMPARE(row.width(), width);
    for (CardWidget *card : made) {
        QVERIFY2(card->geometry().right() < width, qPrintable(QString::number(card->geometry().right())));
        QLabel *label = nullptr;
        for (QLabel *candidate : card->findChildren<QLabel *>())
            if (candidate->text() == text)
                label = candidate;
        QVERIFY(label);
        QVERIFY(label->geometry().right() < card->width());
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 of %2 px high, %3 wide")
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(label->width())));
        // The text is drawn: dark pixels on the card's right half as well as its left.
        const QImage drawn = label->grab().toImage();
        int left = 0;
        int right = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qGray(drawn.pixel(x, y)) < 160)
                    ++(x < drawn.width() / 2 ? left : right);
        QVERIFY(left > 0 && right > 0);
        // Whole words on every line, none cut short, so no tool tip is needed.
        QTextDocument plain;
        plain.setHtml(text);
        const QString whole = plain.toPlainText();
        const QStringList words = whole.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &line : card->shownTextLines())
            for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(words.contains(word), qPrintable(line));
        QCOMPARE(label->toolTip(), QString());
    }
}

void TestCardWidget::longTitleShowsEveryLine_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("narrow card") << 170 << true;
    QTest::newRow("card of a 1200-pixel row of four") << 290 << false;
    QTest::newRow("wide card") << 600 << false;
}

// A long-worded title (Russian "Energy field") that wraps in its card shows every line.
void TestCardWidget::longTitleShowsEveryLine()
{
    QFETCH(int, width);
    QFETCH(bool, wraps);
    CardWidget card;
    card.setTitle(QString::fromUtf8("Энергетическое поле"));
    card.setInfoButtonVisible(false);
    QPixmap picture(240, 180);
    picture.fill(Qt::darkCyan);
    card.setPixmap(picture);
    card.setText(QStringLiteral("Energy 51.76"));
    card.resize(width, 500);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *title = card.findChildren<QLabel *>().value(0);
    QVERIFY(title && title->text() == card.title());
    QTRY_VERIFY2(title->height() >= title->heightForWidth(title->width()),
                 qPrintable(QStringLiteral("%1 of %2 px high, %3 wide")
                                .arg(title->height())
                                .arg(title->heightForWidth(title->width()))
                                .arg(title->width())));
    QVERIFY(title->geometry().right() < card.width());
    auto *panel = card.findChild<SimpleImagePanel *>();
    QVERIFY(!title->geometry().intersects(panel->geometry()));
    const int lines = title->heightForWidth(title->width()) / title->fontMetrics().lineSpacing();
    QCOMPARE(lines > 1, wraps);
}

void TestCardWidget::longWordStaysWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    // Japanese "Energy field", in a card of the summary of a 1000-pixel window and narrower.
    QTest::newRow("Japanese, 150 wide") << QString::fromUtf8("エネルギーフィールド") << 150;
    QTest::newRow("Japanese, 125 wide") << QString::fromUtf8("エネルギーフィールド") << 125;
    QTest::newRow("German compound") << QStringLiteral("Energiefeldanalyse") << 150;
}

// A title word wider than its card, as a Japanese title without blanks is, is drawn whole on one
// line in a smaller font instead of being cut in the middle.
void TestCardWidget::longWordStaysWhole()
{
    QFETCH(QString, title);
    QFETCH(int, width);
    QWidget window;
    // The title size of the application's style sheet.
    window.setStyleSheet(QStringLiteral("*[class~=\"largetitle\"] { font-size: 18px; }"));
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *card = new CardWidget(&window);
    layout->addWidget(card);
    card->setTitle(title);
    card->setInfoButtonVisible(false);
    card->setText(QStringLiteral("Energy 51.76"));
    window.resize(width, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.width(), width);
    auto *label = card->findChildren<QLabel *>().value(0);
    QVERIFY(label && label->text() == title);
    QCOMPARE(label->font().pixelSize(), 18);
    // At its full size the word does not fit: the card really is too narrow for it.
    QVERIFY(label->fontMetrics().horizontalAdvance(title) > label->contentsRect().width());
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));

    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    QVector<bool> inkRows(image.height(), false);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                inkRows[y] = true;
                left = qMin(left, x);
                right = qMax(right, x);
            }
    int bands = 0;
    for (int y = 0; y < image.height(); ++y)
        bands += inkRows.at(y) && (y == 0 || !inkRows.at(y - 1)) ? 1 : 0;
    QCOMPARE(bands, 1);
    // The whole word, inside the label.
    QVERIFY(left > 0 && right < image.width() - 1);
    QFont smallest = label->font();
    smallest.setPixelSize(18 * 3 / 5);
    QVERIFY2(right - left + 1 >= QFontMetrics(smallest).horizontalAdvance(title) * 9 / 10,
             qPrintable(QStringLiteral("%1 px of ink").arg(right - left + 1)));
}

void TestCardWidget::outlinePixels()
{
    CardWidget card;
    card.setState(CardWidget::Alarm);
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    card.paintTo(painter, image.rect());
    painter.end();
    // The outline runs one pen width inside the rectangle: its middle row is red, the edge white.
    QCOMPARE(image.pixelColor(100, 2), ZoneColors::ZRed);
    QCOMPARE(image.pixelColor(100, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 60), QColor(Qt::white));
    QCOMPARE(card.outlineRect(image.rect()), QRectF(2, 2, 196, 116));
}

QTEST_MAIN(TestCardWidget)
#include "tst_cardwidget.moc"
