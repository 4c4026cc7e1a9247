#include "cardwidget.h"
#include "programcolors.h"
#include "simpleimagepanel.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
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
