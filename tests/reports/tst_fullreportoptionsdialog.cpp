// The report module dialog: rows in the report's order, the no-empty rule, moving rows, the
// stored choice shared by two reports, and that only OK stores it.

#include "appconfig.h"
#include "energybasereport.h"
#include "energyfullreport.h"
#include "formhandlers.h"
#include "fullreportoptionsdialog.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "reporteditorresources.h"
#include "scripteddialoghandler.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

namespace {

// An energy report with a module catalogue of the test's choice.
class ModuleReport : public EnergyBaseReport
{
public:
    explicit ModuleReport(const QStringList &ids)
        : EnergyBaseReport(false, true, true, false, false)
    {
        for (const QString &id : ids)
            addModule(QStringLiteral("Title of ") + id, id, QStringLiteral(":/images/icons/chakras.svg"));
    }
};

} // namespace

class TestFullReportOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaults();
    void noEmpty();
    void moveAndStore();
    void buttonsInColumns_data();
    void buttonsInColumns();
    void moreModulesThanTheScreenHolds();
    void sharedBetweenReports();
    void fewerModulesKeepTheStoredOrder();
    void everyModuleHasItsOwnTitle_data();
    void everyModuleHasItsOwnTitle();
    void damagedStoredList();
    void picture();
    void formHandlers();

private:
    static ItemOrderList *list(FullReportOptionsDialog &dialog)
    {
        return dialog.findChild<ItemOrderList *>(QStringLiteral("ItemList"));
    }
    // The list reacts to its row buttons through queued calls.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
    static void pressOk(FullReportOptionsDialog &dialog)
    {
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }

    QTemporaryDir m_dir;
    const QStringList m_fullIds { "about", "lifestyle", "efield", "analysis", "chakras", "vertebrae" };
    const QStringList m_compareIds { "about",         "lifestyle",     "efield",  "analysis", "areadiagram",
                                     "energydiagram", "energybalance", "chakras", "doshas",   "enneagram" };
};

void TestFullReportOptionsDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    initReportEditorResources();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
}

void TestFullReportOptionsDialog::init()
{
    AppConfig::instance()->remove(QStringLiteral("fullreport/tabs"));
}

void TestFullReportOptionsDialog::defaults()
{
    ModuleReport report(m_fullIds);
    FullReportOptionsDialog dialog(&report);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report options"));
    QCOMPARE(list(dialog)->count(), m_fullIds.size());
    QCOMPARE(dialog.modules(), m_fullIds);
    QCOMPARE(list(dialog)->control(2)->checkBox()->text(), QStringLiteral("Title of efield"));
    QVERIFY(list(dialog)->minimumHeight() >= m_fullIds.size() * list(dialog)->sizeHintForRow(0));
}

void TestFullReportOptionsDialog::noEmpty()
{
    ModuleReport report(m_fullIds);
    FullReportOptionsDialog dialog(&report);
    for (int row = 0; row < list(dialog)->count(); ++row) {
        list(dialog)->control(row)->checkBox()->click();
        settle();
    }
    QCOMPARE(dialog.modules(), QStringList { "vertebrae" });
}

void TestFullReportOptionsDialog::moveAndStore()
{
    ModuleReport report(m_fullIds);
    {
        FullReportOptionsDialog dialog(&report);
        list(dialog)->control(4)->upButton()->click(); // chakras above analysis
        settle();
        list(dialog)->control(1)->checkBox()->click(); // lifestyle off
        settle();
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.modules(), (QStringList { "about", "efield", "chakras", "analysis", "vertebrae" }));
    }
    {
        // The next dialog starts from the stored choice; moves then cancelled are not stored.
        FullReportOptionsDialog dialog(&report);
        QCOMPARE(dialog.modules(), (QStringList { "about", "efield", "chakras", "analysis", "vertebrae" }));
        list(dialog)->control(0)->downButton()->click();
        settle();
        dialog.reject();
    }
    FullReportOptionsDialog dialog(&report);
    QCOMPARE(dialog.modules(), (QStringList { "about", "efield", "chakras", "analysis", "vertebrae" }));
    const auto stored = AppConfig::instance()->keyValue<bool>(QStringLiteral("fullreport/tabs"));
    QCOMPARE(stored.size(), 6);
    QCOMPARE(stored[1], qMakePair(QStringLiteral("lifestyle"), false));
}

void TestFullReportOptionsDialog::buttonsInColumns_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("moveUp"); // the row whose up button is clicked first, -1 for none
    QTest::newRow("as opened") << Qt::LeftToRight << -1;
    QTest::newRow("last row moved up") << Qt::LeftToRight << 5;
    QTest::newRow("right to left") << Qt::RightToLeft << -1;
}

// The first row has no up button and the last no down button; the others stay in their columns.
void TestFullReportOptionsDialog::buttonsInColumns()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, moveUp);
    ModuleReport report(m_fullIds);
    FullReportOptionsDialog dialog(&report);
    dialog.setLayoutDirection(direction);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ItemOrderList *rows = list(dialog);
    if (moveUp >= 0) {
        rows->control(moveUp)->upButton()->click();
        settle();
    }
    QCoreApplication::processEvents();
    QCOMPARE(rows->count(), m_fullIds.size());
    const auto column = [rows](QToolButton *button) { return button->mapTo(rows, QPoint(0, 0)).x(); };
    QSet<int> ups;
    QSet<int> downs;
    for (int row = 0; row < rows->count(); ++row) {
        ItemOrderListControl *control = rows->control(row);
        QCOMPARE(control->upButton()->isVisible(), row > 0);
        QCOMPARE(control->downButton()->isVisible(), row < rows->count() - 1);
        if (control->upButton()->isVisible())
            ups.insert(column(control->upButton()));
        if (control->downButton()->isVisible())
            downs.insert(column(control->downButton()));
    }
    QCOMPARE(ups.size(), 1);
    QCOMPARE(downs.size(), 1);
    // Reading order: the up button first, then the down button.
    if (direction == Qt::LeftToRight)
        QVERIFY(*ups.cbegin() < *downs.cbegin());
    else
        QVERIFY(*ups.cbegin() > *downs.cbegin());
}

// More modules than rows the screen has room for: the dialog with its window frame stays on the
// screen, the list shows whole rows beside its scroll bar, and the last module is reached by
// scrolling and can be left out.
void TestFullReportOptionsDialog::moreModulesThanTheScreenHolds()
{
    QStringList ids;
    for (int i = 0; i < 60; ++i)
        ids << QStringLiteral("module%1").arg(i);
    ModuleReport report(ids);
    FullReportOptionsDialog dialog(&report);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.screen());
    const QRect screen = dialog.screen()->availableGeometry();
    // A window manager's title bar and border come on top.
    QVERIFY2(dialog.height() + 32 <= screen.height(),
             qPrintable(QStringLiteral("%1 of %2").arg(dialog.height()).arg(screen.height())));
    QVERIFY(screen.contains(dialog.geometry()));
    ItemOrderList *rows = list(dialog);
    QCOMPARE(rows->count(), ids.size());
    const int row = rows->sizeHintForRow(0);
    QVERIFY(row > 0);
    QVERIFY(rows->verticalScrollBar()->isVisible());
    QVERIFY(rows->viewport()->height() >= 3 * row);
    QCOMPARE(rows->viewport()->height() % row, 0);
    for (int i = 0; i < rows->count(); ++i) {
        QCheckBox *box = rows->control(i)->checkBox();
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
    }

    QScrollBar *bar = rows->verticalScrollBar();
    for (int turns = 0; turns < 100 && bar->value() < bar->maximum(); ++turns) {
        const QPoint at = rows->viewport()->rect().center();
        QWheelEvent wheel(at, rows->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(rows->viewport(), &wheel);
    }
    QCOMPARE(bar->value(), bar->maximum());
    QCoreApplication::processEvents();
    ItemOrderListControl *last = rows->control(rows->count() - 1);
    const QRect shown(last->mapTo(rows->viewport(), QPoint(0, 0)), last->size());
    QVERIFY(rows->viewport()->rect().contains(shown));
    QTest::mouseClick(last->checkBox(), Qt::LeftButton);
    QVERIFY(!dialog.modules().contains(ids.last()));
    QCOMPARE(dialog.modules().size(), ids.size() - 1);
}

void TestFullReportOptionsDialog::sharedBetweenReports()
{
    ModuleReport full(m_fullIds);
    {
        FullReportOptionsDialog dialog(&full, nullptr, QStringLiteral("fullreport/"));
        list(dialog)->control(4)->upButton()->click();
        settle();
        list(dialog)->control(3)->upButton()->click();
        settle();
        list(dialog)->control(2)->upButton()->click(); // chakras second
        settle();
        list(dialog)->control(0)->checkBox()->click(); // about off
        settle();
        pressOk(dialog);
    }
    ModuleReport compare(m_compareIds);
    FullReportOptionsDialog dialog(&compare);
    // Shared modules take the stored order and checks; "vertebrae" is ignored; the comparison's
    // own modules keep their relative order.
    QCOMPARE(dialog.modules(),
             (QStringList { "chakras", "lifestyle", "efield", "analysis", "areadiagram", "energydiagram",
                            "energybalance", "doshas", "enneagram" }));
}

// A report that offers fewer modules (a scan without some results) leaves the stored places
// of the others as they were: the next full report starts from the same order.
void TestFullReportOptionsDialog::fewerModulesKeepTheStoredOrder()
{
    ModuleReport full(m_fullIds);
    {
        FullReportOptionsDialog dialog(&full);
        list(dialog)->control(4)->upButton()->click(); // chakras above analysis
        settle();
        pressOk(dialog);
    }
    const QStringList before { "about", "lifestyle", "efield", "chakras", "analysis", "vertebrae" };
    QCOMPARE(FullReportOptionsDialog(&full).modules(), before);
    ModuleReport fewer({ "about", "efield", "analysis", "chakras" });
    {
        FullReportOptionsDialog dialog(&fewer);
        QCOMPARE(dialog.modules(), (QStringList { "about", "efield", "chakras", "analysis" }));
        list(dialog)->control(0)->downButton()->click(); // about below efield
        settle();
        pressOk(dialog);
    }
    QCOMPARE(FullReportOptionsDialog(&full).modules(),
             (QStringList { "efield", "about", "lifestyle", "chakras", "analysis", "vertebrae" }));
}

void TestFullReportOptionsDialog::everyModuleHasItsOwnTitle_data()
{
    QTest::addColumn<bool>("centres");
    QTest::newRow("chakras") << false;
    QTest::newRow("nervous centres") << true;
}

void TestFullReportOptionsDialog::everyModuleHasItsOwnTitle()
{
    QFETCH(bool, centres);
    EnergyFullReport report(centres, true, true, true, true);
    FullReportOptionsDialog dialog(&report);
    QStringList titles;
    for (int row = 0; row < list(dialog)->count(); ++row)
        titles << list(dialog)->control(row)->checkBox()->text();
    QCOMPARE(titles.size(), report.modules().size());
    // (The account's own wording of a view may be empty in a test; those rows are not compared.)
    for (const QString &title : titles)
        QVERIFY2(title.isEmpty() || titles.count(title) == 1, qPrintable(title));
    const QString chakras = centres ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras");
    QVERIFY(titles.contains(chakras));
    QVERIFY(titles.contains(chakras + QStringLiteral(" description")));
}

void TestFullReportOptionsDialog::damagedStoredList()
{
    AppConfig::instance()->setValue(QStringLiteral("fullreport/tabs"), QStringLiteral("@@not base64@@"));
    ModuleReport report(m_fullIds);
    FullReportOptionsDialog dialog(&report);
    QCOMPARE(dialog.modules(), m_fullIds);
}

void TestFullReportOptionsDialog::picture()
{
    EnergyFullReport report(false, true, true, true, true);
    FullReportOptionsDialog dialog(&report);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(m_dir.filePath(QStringLiteral("reports-moduleoptions.png"))));
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestFullReportOptionsDialog::formHandlers()
{
    ByNameWarnings warnings;
    ModuleReport report(m_fullIds);
    FullReportOptionsDialog widget(&report);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&widget, { "on_buttonBox_clicked(QAbstractButton*)" }), QString());
}

QTEST_MAIN(TestFullReportOptionsDialog)
#include "tst_fullreportoptionsdialog.moc"
