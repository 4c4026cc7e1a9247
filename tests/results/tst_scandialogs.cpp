#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "paramsexportdialog.h"
#include "spheredialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestScanDialogs : public QObject
{
    Q_OBJECT

private slots:
    void sphereDialogShowsSphere();
    void sphereItemsOutsideRange();
    void exportDialogDefaults();
    void exportDialogNeedsOneCheck();
    void exportDialogCancel();
    void exportDialogWiredByPointer();
};

void TestScanDialogs::sphereDialogShowsSphere()
{
    LifestyleParams params;
    params.setNutrition(72.9);
    params.setLoaded(true);
    LifeStyleWidget picture;
    picture.load(&params);
    SphereDialog dialog(&picture, 1, params.fullDescription(1), LifestyleParams::normsText(1));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
             QStringLiteral("Nutrition: 72%"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->property("class").toString(),
             QStringLiteral("largetitle"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("DescriptionLabel"))
                ->text()
                .startsWith(QStringLiteral("Three main aspects")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("NormsLabel"))->text(),
             QStringLiteral("<br>") + LifestyleParams::normsText(1));
    const QLabel *icon = dialog.findChild<QLabel *>(QStringLiteral("IconLabel"));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(icon->size(), QSize(128, 128));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lifestyle"));
    QVERIFY(dialog.isModal());
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestScanDialogs::sphereItemsOutsideRange()
{
    LifeStyleWidget picture;
    const LifeStyleItem item = picture.item(6);
    QCOMPARE(item.pictureNumber, 0);
    QVERIFY(item.title.isNull());
    QVERIFY(!item.color.isValid());
    const QPixmap pixmap = LifeStyleWidget::getSpherePixmap(2, QSize(64, 64), 2.0, true, false);
    QCOMPARE(pixmap.size(), QSize(128, 128));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
}

void TestScanDialogs::exportDialogDefaults()
{
    ParamsExportDialog dialog;
    const QStringList names = { "ParametersCheck",       "LifestyleCheck", "ChakrasCheck",
                                "DoshasCheck",           "VertebraeCheck", "TeethCheck",
                                "EnneagramCheck",        "YinYangCheck",   "OrgansAndSystemsCheck",
                                "FingersAndSectorsCheck" };
    for (const QString &name : names)
        QVERIFY2(dialog.checked(name), qPrintable(name));
    QVERIFY(!dialog.checked(QStringLiteral("NoSuchCheck")));
    dialog.removeCheck(QStringLiteral("TeethCheck"));
    QVERIFY(!dialog.checked(QStringLiteral("TeethCheck")));
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("TeethCheck"))->isHidden());
    dialog.removeCheck(QStringLiteral("NoSuchCheck"));
    dialog.setCheckText(QStringLiteral("ChakrasCheck"), QStringLiteral("Energy centers"));
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text(),
             QStringLiteral("Energy centers"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
}

void TestScanDialogs::exportDialogNeedsOneCheck()
{
    ParamsExportDialog dialog;
    const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 10);
    for (QCheckBox *box : boxes)
        box->setChecked(false);
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QMessageBox *box = dialog.findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Please check at least one option"));
    // One click, one notice.
    QCOMPARE(dialog.findChildren<QMessageBox *>().size(), 1);
    box->accept();

    boxes.first()->setChecked(true);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestScanDialogs::exportDialogCancel()
{
    ParamsExportDialog dialog;
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The buttons are connected by pointer: no method of the dialog has a name that the form's
// setupUi would wire to a child's signal by itself.
void TestScanDialogs::exportDialogWiredByPointer()
{
    ParamsExportDialog dialog;
    const QMetaObject *meta = dialog.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QString name = QString::fromLatin1(meta->method(i).name());
        QVERIFY2(!name.startsWith(QLatin1String("on_")), qPrintable(name));
    }
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestScanDialogs)
#include "tst_scandialogs.moc"
