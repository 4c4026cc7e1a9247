// The before/after window with a before/after scan made of two full scans computed by the stand-in
// server: the first scan's results become the "before" half, the second's the "after" half.

#include "analysisparams.h"
#include "auradetailswidget.h"
#include "auraparams.h"
#include "aurawidget.h"
#include "bawindow.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colortable.h"
#include "comparefieldswidget.h"
#include "datafile.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "formhandlers.h"
#include "iconsource.h"
#include "legendwidget.h"
#include "multiimagepanel.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "ui_bawindow.h"
#include "utils.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The "<energy>" block of a scan file, without its surrounding lines.
QString energyBlock(const QString &text)
{
    // The line break and the four spaces tie the match to a tag at exactly this depth. The result
    // starts with that line break and ends with the closing tag, so it can be pasted behind
    // another line and can be found again in the text by plain comparison.
    const int from = text.indexOf(QStringLiteral("\n    <energy>"));
    const int to = text.indexOf(QStringLiteral("\n    </energy>"));
    // An empty result means that the file has no energy results; writeBeforeAfter() gives up on it
    // before it writes anything.
    if (from < 0 || to < 0)
        return QString();
    return text.mid(from, to - from) + QStringLiteral("\n    </energy>");
}

// Removes the section `<tag>` (its lines, at the depth of the energy results' parts) from `energy`;
// false when it is not there.
bool dropSection(QString &energy, const QString &tag)
{
    // Eight spaces are the depth of a direct part of the energy results, so a tag of the same name
    // nested deeper does not match.
    const QString open = QStringLiteral("\n        <%1>").arg(tag);
    const QString close = QStringLiteral("\n        </%1>").arg(tag);
    const int from = energy.indexOf(open);
    // When the opening tag is absent, from is -1, which indexOf() takes as the last character.
    // Whatever that search gives, the test on from below still rejects the case.
    const int to = energy.indexOf(close, from);
    if (from < 0 || to < 0)
        return false;
    // The cut runs from the line break before the opening tag to the end of the closing one. The
    // line break that follows stays and starts the next line, so no blank line is left behind.
    energy.remove(from, to - from + close.size());
    return true;
}

// A before/after scan file: the energy results of `before` under "before" (with its own creation
// time) and those of `after` under "after"; `withAfterField` false drops the after half's energy
// field, `dropFromBefore` names sections of the before half's results to leave out.
bool writeBeforeAfter(const QString &before, const QString &after, const QString &path, bool withAfterField,
                      const QStringList &dropFromBefore = {})
{
    // The file of the second scan serves as the frame: its text outside the energy results is
    // kept, and those results are replaced by the pair of halves. The output is opened last, so an
    // input that cannot be read or lacks a section leaves no file behind.
    QFile a(before);
    QFile b(after);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    const QString first = QString::fromUtf8(a.readAll());
    QString text = QString::fromUtf8(b.readAll());
    QString beforeEnergy = energyBlock(first);
    // A copy, which dropSection() may shorten below, while text keeps the full block until the
    // replacement.
    QString afterEnergy = energyBlock(text);
    if (beforeEnergy.isEmpty() || afterEnergy.isEmpty())
        return false;
    if (!withAfterField && !dropSection(afterEnergy, QStringLiteral("efield")))
        return false;
    // A tag that the before half does not have makes the call fail, so a mistyped section name
    // shows up as a failed test instead of a file that is complete after all.
    for (const QString &tag : dropFromBefore)
        if (!dropSection(beforeEnergy, tag))
            return false;
    // The block is looked up in text once more because afterEnergy may have lost its energy field
    // by now and would then no longer match anything there.
    text.replace(energyBlock(text),
                 QStringLiteral("\n    <before>\n        <created value=\"2026-03-01T08:15:00Z\"/>")
                     + beforeEnergy + QStringLiteral("\n    </before>\n    <after>") + afterEnergy
                     + QStringLiteral("\n    </after>"));
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0;
}

} // namespace

// Drives the real window with scan files built once in initTestCase(). Each test function that
// needs a scan loads its own document and builds its own window, so a page chosen or a button
// pressed in one does not reach the next; what they share is the folder and the file paths.
class TestBAWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void completeScan();
    void headerAndDetails();
    void chakraHoverAndBalance();
    void afterWithoutField();
    void beforeWithoutFieldAndChakras();
    void halfColours_data();
    void halfColours();
    void pictures();
    void topRows_data();
    void topRows();
    void form_data();
    void form();
    void formHandlers();
    void viewerGivenAtConstruction();

private:
    // Gives null when the file cannot be read or is not recognised as a before/after scan. The
    // caller owns the document and hands the window a bare pointer, so the tests declare the
    // document before the window: locals are destroyed in reverse order and the document outlives
    // the window.
    std::unique_ptr<DataFile> load(const QString &path);

    std::unique_ptr<ServerFixture> m_server;
    // Holds the scans and also the pictures that the tests save. QTemporaryDir deletes the folder
    // with its contents when the test object goes away.
    QTemporaryDir m_dir;
    // The two plain full scans are kept by path so that halfColours() can combine them again with
    // other sections left out.
    QString m_beforeScan;
    QString m_afterScan;
    // Both halves with their full results.
    QString m_complete;
    // The after half lacks its energy field, the before half has one.
    QString m_noAfterField;
    // The before half lacks energy field, chakras and the finger L3; the after half is whole.
    QString m_bareBefore;
};

// QtTest runs this before the test functions and skips them when it fails, so they can rely on the
// paths set here.
void TestBAWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    IconSource::registerDefaults();
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    const QString first = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    const QString second = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris2"), 0);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    m_beforeScan = first;
    m_afterScan = second;
    m_complete = m_dir.filePath(QStringLiteral("ba.kvx"));
    QVERIFY(writeBeforeAfter(first, second, m_complete, true));
    m_noAfterField = m_dir.filePath(QStringLiteral("ba-nofield.kvx"));
    QVERIFY(writeBeforeAfter(first, second, m_noAfterField, false));
    // The before half without energy field and chakras, and without its left middle finger, so
    // that a sector of that finger exists in the after half only.
    m_bareBefore = m_dir.filePath(QStringLiteral("ba-barebefore.kvx"));
    QVERIFY(writeBeforeAfter(first, second, m_bareBefore, true,
                             { QStringLiteral("efield"), QStringLiteral("chakras") }));
    // Edited in place as text: read whole, cut, emptied and written back.
    QFile bare(m_bareBefore);
    QVERIFY(bare.open(QIODevice::ReadWrite));
    QString text = QString::fromUtf8(bare.readAll());
    // Looks for the fingers from the before tag onwards, since the after half has a list with the
    // same name. The check below also demands that the finger found lies ahead of the after tag;
    // otherwise the cut would hit the wrong half.
    const int fingers = text.indexOf(QStringLiteral("<fingers>"), text.indexOf(QStringLiteral("<before>")));
    const int start = text.indexOf(QStringLiteral("<L3>"), fingers);
    const int end = text.indexOf(QStringLiteral("</L3>"), start);
    QVERIFY(fingers > 0 && start > fingers && end > start && start < text.indexOf(QStringLiteral("<after>")));
    // The 5 is the length of the closing L3 tag, which end points at the start of.
    text.remove(start, end + 5 - start);
    // Reading left the position at the end of the file. Cutting the file to nothing brings the
    // position back to 0 and makes sure that no tail of the longer old text stays behind the new
    // one.
    QVERIFY(bare.resize(0));
    QVERIFY(bare.write(text.toUtf8()) > 0);
    bare.close();
}

std::unique_ptr<DataFile> TestBAWindow::load(const QString &path)
{
    auto file = std::make_unique<DataFile>();
    // Checking the type here proves that the composed text is taken for a before/after scan, so a
    // mistake in writeBeforeAfter() shows at the load and not as a puzzling window state.
    if (!file->load(path) || file->expType() != ExperimentTypes::BA_SCAN)
        return nullptr;
    return file;
}

void TestBAWindow::completeScan()
{
    auto file = load(m_complete);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    w.resize(1100, 700);
    w.show();
    QCOMPARE(w.getToolbarWidget(), w.ui->mainToolBar);
    QVERIFY(w.loadFile(file.get()));
    QVERIFY(w.ui->actionCompare->isVisible() && w.ui->actionEnergy_field->isVisible()
            && w.ui->actionChakras->isVisible());
    QVERIFY(w.ui->actionCompare->isChecked());
    QCOMPARE(w.ui->stackedWidget->currentWidget()->objectName(), QStringLiteral("CompareTab"));
    // One panel for each half, as both have an energy field; afterWithoutField() shows the count
    // falling to one.
    QCOMPARE(w.compareFields->count(), 2);
    for (MultiImagePanel *panel : qAsConst(w.compareFields->panels)) {
        QCOMPARE(panel->currentIndex(), 7); // front projection, contrast palette
        QCOMPARE(panel->getTopText(7), file->defaultSaveFileName(QString(), QString()));
    }
    // The creation time is the one writeBeforeAfter() puts into the before half. Just the pattern
    // of digits is compared, so the check does not depend on the hour that is shown.
    const QString beforeTime = formatExpTimes(
        QDateTime::fromString(QStringLiteral("2026-03-01T08:15:00Z"), Qt::ISODate).toSecsSinceEpoch(), 0);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))
                .match(beforeTime)
                .hasMatch());
    // With both halves complete, the field and the chakras list two data sets, row 0 for the
    // before half and row 1 for the after half.
    LegendWidget *legend = w.auraView->getLegendWidget();
    QCOMPARE(legend->count(), 2);
    QCOMPARE(w.auraView->count(), 2);
    QCOMPARE(w.chakraView->getLegendWidget()->count(), 2);
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-ba-compare.png")));

    // A reload while the Chakras page is shown keeps that page.
    w.ui->actionChakras->trigger();
    QVERIFY(w.loadFile(file.get()));
    QCOMPARE(w.ui->stackedWidget->currentWidget()->objectName(), QStringLiteral("ChakrasFieldTab"));
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-ba-chakras.png")));
    w.ui->actionEnergy_field->trigger();
    QCOMPARE(w.ui->stackedWidget->currentWidget()->objectName(), QStringLiteral("EnergyFieldTab"));
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-ba-energy.png")));
}

void TestBAWindow::headerAndDetails()
{
    auto file = load(m_complete);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    QVERIFY(w.loadFile(file.get()));
    // The first index is the data set, 0 before and 1 after, and the second picks the front
    // picture. The expected header texts are built from the energies the view itself holds, so
    // this part checks which half is shown; the figures are compared with the file further down.
    const QString beforeText = createEnergyText(w.auraView->imageInfo(0, 1).energy, true, true);
    const QString afterText = createEnergyText(w.auraView->imageInfo(1, 1).energy, true, true);
    w.currentAuraLegendRowChanged(0);
    QCOMPARE(w.ui->EnergyHeaderLabel->text(), beforeText);
    // Row 0 went straight to the slot, while this row is chosen in the legend, which also shows
    // that the legend is connected to the header.
    w.auraView->getLegendWidget()->setCurrentRow(1);
    QCOMPARE(w.ui->EnergyHeaderLabel->text(), afterText);
    // With two data sets there is no row 5, so the header falls back to the plain title of the
    // form.
    w.currentAuraLegendRowChanged(5);
    QCOMPARE(w.ui->EnergyHeaderLabel->text(), QStringLiteral("Energy"));
    // The front energy of each half is that half's corrected summary energy.
    QCOMPARE(qRound(w.auraView->imageInfo(1, 1).energy), qRound(file->analysisParams(true)->energy()));
    // The flag of the document's getters picks the half: false is before, true is after. Rounding
    // to whole numbers keeps small floating-point differences from failing the test.
    QCOMPARE(qRound(w.auraView->imageInfo(0, 1).energy), qRound(file->analysisParams(false)->energy()));
    // Sector details read the selected half's finger results; -1 only clears.
    w.currentAuraSelectionChanged(FingerType::Type(1), -1);
    w.currentAuraSelectionChanged(FingerType::Type(1), 0);
}

void TestBAWindow::chakraHoverAndBalance()
{
    auto file = load(m_complete);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    QVERIFY(w.loadFile(file.get()));
    QVERIFY(w.ui->ChakraDescriptionLabel->toPlainText().contains(QStringLiteral("Hover over each Chakra")));
    // Emitting the view's own signal stands in for the mouse, so the test does not depend on where
    // a chakra is painted.
    emit w.chakraView->mouseOverChakra(w.chakraView, 2);
    // Data set 0 is the before half here because this file has chakras in both halves, so an index
    // above 0 means the after half. The rule does not carry over to a scan whose before half has
    // no chakras: there index 0 is the after half.
    const QString expected = file->chakraParams(w.chakraView->selectedChakraData() > 0)
                                 ->smallDescription(2, w.chakraView->onlyCenters());
    QVERIFY(!expected.isEmpty());
    // A QTextEdit rewrites the HTML it is given. Running the expected text through a second one
    // and comparing the plain text leaves that rewriting out of the comparison.
    QTextEdit reference;
    reference.setHtml(expected);
    QCOMPARE(w.ui->ChakraDescriptionLabel->toPlainText(), reference.toPlainText());
    // No view and chakra -1 tell the window that the mouse has left; the description must give way
    // to the prompt again, in its grey colour.
    emit w.chakraView->mouseOverChakra(nullptr, -1);
    QVERIFY(w.ui->ChakraDescriptionLabel->toHtml().contains(
        QStringLiteral("Hover over each Chakra to see description")));
    QVERIFY(w.ui->ChakraDescriptionLabel->toHtml().contains(QStringLiteral("#626162")));

    w.ui->BalancedChakrasButton->click();
    QVERIFY(w.ui->BalancedChakrasButton->isChecked());
    w.ui->BalancedChakrasButton->click();
    QVERIFY(!w.ui->BalancedChakrasButton->isChecked());
    // The third click leaves the button pressed on purpose: loading a scan has to release it,
    // which could not be seen if it were up already.
    w.ui->BalancedChakrasButton->click();
    QVERIFY(w.loadFile(file.get()));
    QVERIFY(!w.ui->BalancedChakrasButton->isChecked());
}

void TestBAWindow::afterWithoutField()
{
    auto file = load(m_noAfterField);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    // A child widget counts as visible only while its ancestors are shown, so the check of the
    // stacked widget at the end needs the window on screen. The actions' visibility does not
    // depend on this.
    w.show();
    QVERIFY(w.loadFile(file.get()));
    // The after half decides: no Compare, no Energy field, the Chakras page.
    QVERIFY(!w.ui->actionCompare->isVisible());
    QVERIFY(!w.ui->actionEnergy_field->isVisible());
    QVERIFY(w.ui->actionChakras->isVisible());
    QCOMPARE(w.ui->stackedWidget->currentWidget()->objectName(), QStringLiteral("ChakrasFieldTab"));
    // The before half still has its field, so one panel remains even though its page cannot be
    // reached by the action.
    QCOMPARE(w.compareFields->count(), 1);
    QVERIFY(w.ui->stackedWidget->isVisible());
}

// Without the before half's energy field and chakras, the after half is the first data set of
// both views: the sector details and the chakra descriptions are the after half's.
void TestBAWindow::beforeWithoutFieldAndChakras()
{
    auto file = load(m_bareBefore);
    QVERIFY(file);
    // Makes sure that the file really is lopsided before the window is judged; with a complete
    // before half the checks below would prove nothing.
    QVERIFY(!file->auraParams(false)->loaded() && file->auraParams(true)->loaded());
    QVERIFY(!file->fingerParams(false)->get(FingerType::FINGER_3L));
    // The record belongs to the document; its picture is what the sector details have to show
    // later on.
    const FingerParam *record = file->fingerParams(true)->get(FingerType::FINGER_3L);
    QVERIFY(record);
    BAWindow w(nullptr, nullptr);
    w.resize(1100, 700);
    w.show();
    QVERIFY(w.loadFile(file.get()));
    QCOMPARE(w.auraView->count(), 1);
    QCOMPARE(w.chakraView->getLegendWidget()->count(), 1);
    // The single row left must carry the name of the after half, although it stands at index 0,
    // where the before half stands in a complete scan.
    QVERIFY(
        w.auraView->getLegendWidget()->legendModel()->item(0)->text().startsWith(QStringLiteral("After - ")));

    w.ui->actionEnergy_field->trigger();
    QCOMPARE(w.auraView->getSelectedAuraData(), 0);
    // Finger 3L exists in the after half alone. A window that took index 0 for the before half
    // would find no record here and could not show this picture.
    emit w.auraView->currentSelectionChanged(FingerType::FINGER_3L, 1);
    QCOMPARE(w.auraDetails->fingerPanel()->getOriginalImage(), record->picture());
    QVERIFY(!w.auraDetails->titleLabel()->text().isEmpty());

    w.ui->actionChakras->trigger();
    emit w.chakraView->mouseOverChakra(w.chakraView, 2);
    // The half is fixed to after here, unlike in chakraHoverAndBalance(), since the selected index
    // 0 no longer means before.
    const QString expected = file->chakraParams(true)->smallDescription(2, w.chakraView->onlyCenters());
    QVERIFY(!expected.isEmpty());
    QTextEdit reference;
    reference.setHtml(expected);
    QCOMPARE(w.ui->ChakraDescriptionLabel->toPlainText(), reference.toPlainText());
}

// Each half keeps its colour in the energy field and the chakras, the before half the first, the
// after half the second, whichever of these results the before half lacks.
void TestBAWindow::halfColours_data()
{
    // The four rows cover the combinations of the two sections being there or not, so a colour
    // taken from the row number in one view cannot hide behind the other view.
    QTest::addColumn<QStringList>("dropFromBefore");
    QTest::newRow("complete") << QStringList();
    QTest::newRow("before without field") << QStringList { QStringLiteral("efield") };
    QTest::newRow("before without chakras") << QStringList { QStringLiteral("chakras") };
    QTest::newRow("before without both")
        << QStringList { QStringLiteral("efield"), QStringLiteral("chakras") };
}

void TestBAWindow::halfColours()
{
    QFETCH(QStringList, dropFromBefore);
    // The file is named after the table row, with spaces turned into hyphens: "before without
    // field" becomes ba-colours-before-without-field.kvx. Each row thus writes a file of its own.
    const QString path
        = m_dir.filePath(QStringLiteral("ba-colours-%1.kvx")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    QVERIFY(writeBeforeAfter(m_beforeScan, m_afterScan, path, true, dropFromBefore));
    auto file = load(path);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    w.resize(1100, 700);
    w.show();
    QVERIFY(w.loadFile(file.get()));

    // One view under test: its legend, the colours its data sets store, and whether the before
    // half should appear in it. Stored and listed colours are checked separately because they are
    // kept in two places.
    struct View
    {
        const char *name;
        LegendWidget *legend;
        QVector<QColor> stored;
        bool withBefore;
    };
    QVector<QColor> field;
    for (const AuraInfo &set : w.auraView->privatePart()->auraData())
        field.append(set.colour);
    QVector<QColor> chakras;
    for (const ChakraDataSet &set : w.chakraView->chakraData())
        chakras.append(set.color);
    // The before half is expected per view, by that view's own section. Without efield, the energy
    // field has one row while the chakras still have two.
    const View views[] = {
        { "energy field", w.auraView->getLegendWidget(), field,
          !dropFromBefore.contains(QStringLiteral("efield")) },
        { "chakras", w.chakraView->getLegendWidget(), chakras,
          !dropFromBefore.contains(QStringLiteral("chakras")) },
    };
    for (const View &view : views) {
        // Colours go by half, not by row. For a before half without a field the list is just
        // findSuitableColor(1), so row 0 must show the second colour; numbering the rows would
        // give it the first.
        QVector<QColor> expected;
        if (view.withBefore)
            expected.append(findSuitableColor(0));
        expected.append(findSuitableColor(1));
        // The sizes are compared first because the loop below reads stored.at(row), which must not
        // run past the end.
        QCOMPARE(view.stored.size(), expected.size());
        QCOMPARE(view.legend->count(), expected.size());
        for (int row = 0; row < expected.size(); ++row) {
            const QString where = QStringLiteral("%1, row %2").arg(QLatin1String(view.name)).arg(row);
            QVERIFY2(view.stored.at(row) == expected.at(row), qPrintable(where));
            const QStandardItem *item = view.legend->legendModel()->item(row);
            QVERIFY2(item && item->data(LegendWidget::ColorRole).value<QColor>() == expected.at(row),
                     qPrintable(where));
        }
        // The after half comes last whether or not the before half is listed, so it sits at
        // expected.size() - 1, which is 0 or 1.
        const QStandardItem *after = view.legend->legendModel()->item(expected.size() - 1);
        QVERIFY(after && after->text().startsWith(QStringLiteral("After - ")));
    }
}

void TestBAWindow::pictures()
{
    // While the guard lives, the scripted handler answers the file dialogs and records the
    // requests, so no real dialog waits for a user.
    auto guard = ScriptedDialogHandler::install();
    // A window without a scan has nothing to save, so the click must not even ask for a file name.
    BAWindow empty(nullptr, nullptr);
    empty.ui->CompareSaveAsPictureButton->click();
    QVERIFY(guard->handler->fileRequests.isEmpty());

    auto file = load(m_complete);
    QVERIFY(file);
    BAWindow w(nullptr, nullptr);
    QVERIFY(w.loadFile(file.get()));
    struct Case
    {
        QToolButton *button;
        const char *caption;
        QString name;
    };
    // The order counts: the files are numbered as the buttons are clicked, and the grid check
    // below reads ba2.png, the third case.
    const Case cases[] = {
        { w.ui->EnergyFieldSaveAsPictureButton, "Save energy field",
          file->defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(energy field)")) },
        { w.ui->ChakraSaveAsPictureButton, "Save as picture",
          file->defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(chakras)")) },
        { w.ui->CompareSaveAsPictureButton, "Save as picture", QStringLiteral("Compare fields ") },
    };
    int k = 0;
    for (const Case &c : cases) {
        // k is raised here, after its old value has gone into the name: the first case saves
        // ba0.png and then expects one request, the third saves ba2.png and expects three.
        const QString path = m_dir.filePath(QStringLiteral("ba%1.png").arg(k++));
        guard->handler->answerFile(path);
        c.button->click();
        // One click, one file dialog.
        QCOMPARE(guard->handler->fileRequests.size(), k);
        QCOMPARE(guard->handler->fileRequests.last().caption, QString::fromLatin1(c.caption));
        // A comparison by prefix, since the name suggested for the grid goes on after "Compare
        // fields ".
        QVERIFY2(QFileInfo(guard->handler->fileRequests.last().startPath).fileName().startsWith(c.name),
                 qPrintable(guard->handler->fileRequests.last().startPath));
        QCOMPARE(guard->handler->fileRequests.last().filter, QStringLiteral("PNG files (*.png)"));
        // Reading the file back shows that a usable picture was written, not merely that a name
        // was asked for.
        QImage picture(path);
        QVERIFY2(!picture.isNull(), c.caption);
    }
    // The comparison grid: two cells side by side.
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("ba2.png"))).size(), w.compareFields->gridPicture().size());
    QImage(m_dir.filePath(QStringLiteral("ba2.png")))
        .save(m_dir.filePath(QStringLiteral("compare2-ba-grid.png")));
}

void TestBAWindow::topRows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("button");
    QTest::newRow("energy field") << "EnergyFieldTab"
                                  << "EnergyTopWidget"
                                  << "EnergyTopLayout"
                                  << "EnergyHeaderLabel"
                                  << "EnergyFieldSaveAsPictureButton";
    QTest::newRow("compare") << "CompareTab"
                             << "CompareTopWidget"
                             << "CompareTopLayout"
                             << "label_5"
                             << "CompareSaveAsPictureButton";
    QTest::newRow("chakras") << "ChakrasFieldTab"
                             << "ChakrasTopWidget"
                             << "ChakrasTopLayout"
                             << "ChakrasHeaderLabel"
                             << "ChakraSaveAsPictureButton";
}

// Each page's top row by the names style sheets and the settings look for: the header in column 0
// of the row's grid, the "Save as picture" button beside it.
void TestBAWindow::topRows()
{
    QFETCH(QString, page);
    QFETCH(QString, row);
    QFETCH(QString, grid);
    QFETCH(QString, header);
    QFETCH(QString, button);
    BAWindow w(nullptr, nullptr);
    auto *pageWidget = w.findChild<QWidget *>(page);
    QVERIFY(pageWidget);
    // The searches are nested, row in page and then header and button in row, so a widget with the
    // right name on the wrong page fails the test.
    auto *rowWidget = pageWidget->findChild<QWidget *>(row);
    QVERIFY(rowWidget);
    auto *layout = qobject_cast<QGridLayout *>(rowWidget->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), grid);
    // The stretch gives the spare width to the header's column, which keeps the button beside it
    // at the edge.
    QCOMPARE(layout->columnStretch(0), 20);
    QWidget *headerWidget = rowWidget->findChild<QLabel *>(header);
    QWidget *buttonWidget = rowWidget->findChild<QToolButton *>(button);
    QVERIFY(headerWidget && buttonWidget);
    QCOMPARE(layout->itemAtPosition(0, 0)->widget(), headerWidget);
    QCOMPARE(layout->itemAtPosition(0, 1)->widget(), buttonWidget);
}

void TestBAWindow::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleClass");
    QTest::addColumn<QString>("page");
    // The columns are object, class, text, style class and page. The text is compared for labels
    // and tool buttons alone; for the other widgets the cell stays empty and is not looked at. The
    // text "..." also marks the picture buttons, which form() checks differently.
    const char *const rows[][5] = {
        { "EnergyHeaderLabel", "QLabel", "Energy", "largetitle", "EnergyFieldTab" },
        { "EnergyFieldSaveAsPictureButton", "QToolButton", "...", "", "EnergyFieldTab" },
        { "label_5", "QLabel", "Compare", "largetitle", "CompareTab" },
        { "CompareSaveAsPictureButton", "QToolButton", "...", "", "CompareTab" },
        { "CompareContainerWidget", "QWidget", "", "", "CompareTab" },
        { "ChakrasHeaderLabel", "QLabel", "Chakras", "largetitle", "ChakrasFieldTab" },
        { "ChakraSaveAsPictureButton", "QToolButton", "...", "", "ChakrasFieldTab" },
        { "BalancedChakrasButton", "QToolButton", "See balanced view", "", "ChakrasFieldTab" },
        { "ChakraContainerWidget", "QWidget", "", "", "ChakrasFieldTab" },
        { "ChakraDescriptionWidget", "QWidget", "", "", "ChakrasFieldTab" },
        { "ChakraDetailsLabel", "QLabel", "Description", "panellabel", "ChakrasFieldTab" },
        { "ChakraDescriptionLabel", "QTextEdit", "", "panelwidget", "ChakrasFieldTab" },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]) << QString::fromLatin1(row[3])
                              << QString::fromLatin1(row[4]);
}

// The window's generated form: size, tool bar and its three page actions, the pages in order with
// their top rows, the chakra page's switch and description box.
void TestBAWindow::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, styleClass);
    QFETCH(QString, page);
    BAWindow w(nullptr, nullptr);
    QWidget *found = w.findChild<QWidget *>(object);
    QVERIFY2(found, qPrintable(object));
    // The class name must match exactly: a subclass with a meta-object of its own would fail,
    // which qobject_cast would let through.
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    // An unset property reads as an empty string, so the rows with an empty style class demand
    // that none is set.
    QCOMPARE(found->property("class").toString(), styleClass);
    QVERIFY(w.findChild<QWidget *>(page)->isAncestorOf(found));
    if (auto *label = qobject_cast<QLabel *>(found))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QToolButton *>(found)) {
        QCOMPARE(button->text(), text);
        if (text == QLatin1String("...")) {
            QCOMPARE(button->toolTip(), QStringLiteral("Save as picture"));
            QCOMPARE(button->iconSize(), QSize(24, 24));
            QVERIFY(!button->icon().isNull());
        } else {
            // The balance switch has no icon, and a tool button without an icon draws its text
            // even in the icon-only style, so its label is still seen.
            QVERIFY(button->isCheckable());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY(button->icon().isNull());
        }
    }
    // The checks below concern the form as a whole and run with this one table row. If the row is
    // renamed or taken out, they are skipped without a failure.
    if (object != QLatin1String("EnergyHeaderLabel"))
        return;

    // Once, the whole form.
    QCOMPARE(w.size(), QSize(851, 432));
    QCOMPARE(w.ui->EnergyHeaderLabel->textFormat(), Qt::RichText);
    QCOMPARE(w.ui->ChakrasHeaderLabel->textFormat(), Qt::RichText);
    QCOMPARE(w.ui->ChakraDescriptionWidget->maximumHeight(), 110);
    QVERIFY(w.ui->ChakraDescriptionLabel->isReadOnly());
    QCOMPARE(w.ui->ChakraContainerLayout->spacing(), 0);
    QCOMPARE(w.ui->ChakraContainerLayout->contentsMargins(), QMargins());
    QCOMPARE(w.ui->EnergyTopLayout->columnStretch(0), 20);
    QToolBar *bar = w.ui->mainToolBar;
    QCOMPARE(w.getToolbarWidget(), bar);
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->property("class").toString(), QStringLiteral("tabtoolbar"));
    QCOMPARE(w.ui->stackedWidget->property("class").toString(), QStringLiteral("tabarea"));
    QCOMPARE(w.ui->verticalLayout->spacing(), 0);
    QCOMPARE(w.ui->verticalLayout->contentsMargins(), QMargins());
    // This is the order of the tool bar, with Compare first. The stacked pages below start with
    // the energy field instead, so the index of an action must not be used as the index of a page.
    const struct
    {
        QAction *action;
        const char *text;
        const char *icon;
    } actions[] = { { w.ui->actionCompare, "Compare", "aura_double.svg" },
                    { w.ui->actionEnergy_field, "Energy field", "aura.svg" },
                    { w.ui->actionChakras, "Chakras", "chakras.svg" } };
    QCOMPARE(bar->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction *action = actions[i].action;
        QCOMPARE(bar->actions().at(i), action);
        QCOMPARE(w.pageActions->actions().at(i), action);
        QCOMPARE(action->text(), QString::fromLatin1(actions[i].text));
        QCOMPARE(action->toolTip(), action->text());
        QVERIFY(action->isCheckable());
        const QIcon expected(QStringLiteral(":/images/icons/") + QString::fromLatin1(actions[i].icon));
        // QIcon has no comparison of its own, so both icons are rendered at the tool bar's size of
        // 16 pixels and compared as images.
        QCOMPARE(action->icon().pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
    }
    QVERIFY(w.pageActions->isExclusive());
    QStringList pages;
    for (int i = 0; i < w.ui->stackedWidget->count(); ++i)
        pages << w.ui->stackedWidget->widget(i)->objectName();
    QCOMPARE(pages, QStringList({ "EnergyFieldTab", "CompareTab", "ChakrasFieldTab" }));
    // Before a scan is loaded the form's own start: the third page.
    QCOMPARE(w.ui->stackedWidget->currentIndex(), 2);
    // The views went where the form leaves room for them.
    QVERIFY(w.ui->ChakraContainerWidget->isAncestorOf(w.chakraView));
    QVERIFY(w.ui->EnergyFieldTab->isAncestorOf(w.auraView));
    QCOMPARE(w.ui->CompareContainerLayout->indexOf(w.compareFields), 0);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestBAWindow::formHandlers()
{
    // Must stand before the window, because Qt connects handlers by name, and warns about those
    // without a child, while the form is being set up in the constructor.
    ByNameWarnings warnings;
    BAWindow widget(nullptr, nullptr);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The helper answers with a text of what it found amiss, so an empty string means that the
    // named handlers are in order.
    QCOMPARE(byNameHandlerFaults(
                 &widget,
                 { "on_actionCompare_triggered()", "on_actionEnergy_field_triggered()",
                   "on_actionChakras_triggered()", "on_EnergyFieldSaveAsPictureButton_clicked()",
                   "on_ChakraSaveAsPictureButton_clicked()", "on_CompareSaveAsPictureButton_clicked()" }),
             QString());
    // The field's selection and legend handlers are public slots, reachable by signature.
    for (const char *slot :
         { "currentAuraSelectionChanged(FingerType::Type,int)", "currentAuraLegendRowChanged(int)" }) {
        // The lookup compares normalised signatures, hence no space after the comma; an unknown
        // one gives -1, which must not reach method().
        const int index = BAWindow::staticMetaObject.indexOfSlot(slot);
        QVERIFY2(index >= 0, slot);
        QCOMPARE(BAWindow::staticMetaObject.method(index).access(), QMetaMethod::Public);
    }
}

// The viewer the window is made for is its viewer from the start, not only once a factory sets it.
void TestBAWindow::viewerGivenAtConstruction()
{
    // Declared before the window, so it is destroyed after it and the window's pointer stays valid
    // throughout.
    QWidget viewer;
    BAWindow w(nullptr, &viewer);
    QCOMPARE(w.hostWidget(), &viewer);
}

// Widgets need a QApplication, which this macro creates; the GUI-less and application-less
// variants would not do here.
QTEST_MAIN(TestBAWindow)
#include "tst_bawindow.moc"
