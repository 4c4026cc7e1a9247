// The full-scan results window in every language on a small screen: each page shows its controls
// whole, and its pictures keep the room they need to be read.

#include "accountstore.h"
#include "appconfig.h"
#include "carditem.h"
#include "cardwidget.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "energybalanceplot.h"
#include "energywindow.h"
#include "expwindowfactory.h"
#include "fakethemechangedetector.h"
#include "hzonesbarwidget.h"
#include "imagenoteitem.h"
#include "lumetraresources.h"
#include "resultswindowfactory.h"
#include "serverfixture.h"
#include "teethwidget.h"
#include "testhttpserver.h"
#include "thememanager.h"
#include "translatedreferencetables.h"
#include "translatedtables.h"
#include "ui_energywindow.h"
#include "userdata.h"
#include "viewexpwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace {

// A screen of 1000 x 700 with a desktop panel of 30 pixels: the main window filling the rest (a
// title bar of 30 pixels and borders of 4) shows a scan in its viewer beside the card and scan
// lists, on 586 x 556 pixels.
const QSize MainWindowViewer(586, 556);

QString describe(const QWidget *w, const QWidget *page)
{
    const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
    return QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7 (asks %8)")
        .arg(page->objectName(), w->objectName(), w->property("text").toString().left(40))
        .arg(at.left())
        .arg(at.top())
        .arg(at.width())
        .arg(at.height())
        .arg(w->sizeHint().width());
}

// The texts a page shows: its labels and buttons, the titles and texts of its cards and the titles
// of its zone bars.
QStringList shownTexts(const QWidget *page)
{
    QStringList texts;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (auto *card = qobject_cast<const CardWidget *>(w))
            texts << card->title() << card->text();
        else if (auto *bar = qobject_cast<const HZonesBarWidget *>(w))
            texts << bar->title();
        else if (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w))
            texts << w->property("text").toString();
    }
    return texts;
}

bool hasArabicLetters(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}

} // namespace

class TestResultsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesFitInEveryLanguage_data();
    void pagesFitInEveryLanguage();
    void menuEntriesDiffer_data();
    void menuEntriesDiffer();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerFixture> m_server;
    QString m_scan;
};

void TestResultsFit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    initServerTestEnvironment(m_dir.path(), m_server->base());
    m_scan = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!m_scan.isEmpty());
    registerResultsWindows();
    // As the program does at start-up: the translated reference tables follow every language
    // switch.
    TranslatedReferenceTables::registerAll();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void TestResultsFit::pagesFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    const char *const languages[] = { "ar", "bs", "cn", "cs", "de", "el", "en", "es", "fr", "hu", "it",
                                      "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromLatin1(language) << false;
    for (const char *language : { "de", "ru", "el", "ar" })
        QTest::newRow(qPrintable(QStringLiteral("%1 dark").arg(QLatin1String(language))))
            << QString::fromLatin1(language) << true;
}

void TestResultsFit::pagesFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    lumetraInitResources();
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // A language switch of the program rebuilds the translated tables (the zone sets' names).
    TranslatedTables::rebuild();
    const auto restore = qScopeGuard([&translator, sheet = qApp->styleSheet(), palette = qApp->palette()] {
        QCoreApplication::removeTranslator(&translator);
        TranslatedTables::rebuild();
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    if (language == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(dark);

    // The viewer as the main window lays it out: a window manager keeps the window on the screen,
    // so the viewer has that room even where its pages would ask for more.
    QWidget frame;
    frame.setFixedSize(MainWindowViewer);
    auto *viewer = new ViewExpWidget(&frame);
    QVERIFY(viewer->loadFile(m_scan));
    auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
    QVERIFY(results);
    viewer->setGeometry(frame.rect());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QWidget *shown = &frame;
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    Ui_EnergyWindow *ui = results->form();
    QStringList faults;
    // Beside the card list the viewer has no more room than this: a page asking more takes the
    // width from the card list in the main window's splitter.
    for (QWidget *page : ui->stackedWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (page->minimumSizeHint().width() > MainWindowViewer.width())
            faults << QStringLiteral("%1 asks %2 px, the viewer has %3")
                          .arg(page->objectName())
                          .arg(page->minimumSizeHint().width())
                          .arg(MainWindowViewer.width());
    for (QAction *action : results->pageActions()) {
        if (!action->isVisible())
            continue;
        action->trigger();
        QWidget *page = ui->stackedWidget->currentWidget();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        if (!shots.isEmpty())
            QVERIFY(shown->grab().save(QDir(shots).filePath(
                QStringLiteral("results-%1-%2-%3.png")
                    .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                         page->objectName()))));
        // Every control of the page stands inside it and shows all of its text.
        const QRect inside = page->rect();
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page) || w->window() != shown->window())
                continue;
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QAbstractButton *>(w);
            const bool showsText = button ? !button->text().isEmpty()
                                          : label && !label->wordWrap() && !label->text().isEmpty();
            if (!showsText)
                continue;
            // Controls in a scrolled view count where the view shows them.
            bool scrolled = false;
            for (QWidget *up = w->parentWidget(); up && up != page; up = up->parentWidget())
                scrolled = scrolled || up->objectName() == QLatin1String("qt_scrollarea_viewport");
            const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
            if ((!scrolled && !inside.contains(at)) || w->width() < w->sizeHint().width())
                faults << describe(w, page);
        }
        // No text of an earlier language stays behind (Arabic letters are that language's own).
        if (language != QLatin1String("ar"))
            for (const QString &text : shownTexts(page))
                if (hasArabicLetters(text))
                    faults << QStringLiteral("%1 shows \"%2\"").arg(page->objectName(), text.left(60));
        // Card titles and texts wrap between words and are never cut.
        for (const CardWidget *card : page->findChildren<CardWidget *>()) {
            if (!card->isVisibleTo(page))
                continue;
            for (const QString &line : card->shownTitleLines() + card->shownTextLines())
                if (line.contains(QChar(0x2026)))
                    faults << QStringLiteral("card %1 %2 wide shows \"%3\"")
                                  .arg(card->title())
                                  .arg(card->width())
                                  .arg(line);
        }
        // The charts lay out their texts when they paint.
        if (page == ui->DiagramTab || page == ui->VertebrasTab)
            page->grab();
        // No two sector names of the diagrams overprint, however many lines each takes, nor two of
        // the numbers inside the circles; the area diagram, then the energy diagram as the user
        // switches to it.
        if (page == ui->DiagramTab) {
            for (QAbstractButton *button : { static_cast<QAbstractButton *>(ui->EnergyDiagramButton),
                                             static_cast<QAbstractButton *>(ui->AreaDiagramButton) }) {
                if (!shots.isEmpty())
                    QVERIFY(shown->grab().save(QDir(shots).filePath(
                        QStringLiteral("results-%1-%2-%3.png")
                            .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                 ui->AreaDiagramButton->isChecked() ? QStringLiteral("AreaDiagram")
                                                                    : QStringLiteral("EnergyDiagram")))));
                const QList<DiagramWidget *> diagrams = page->findChildren<DiagramWidget *>();
                QVERIFY(!diagrams.isEmpty());
                int shownDiagrams = 0;
                for (const DiagramWidget *diagram : diagrams) {
                    if (!diagram->isVisibleTo(page))
                        continue;
                    ++shownDiagrams;
                    const QVector<QRect> &boxes = diagram->privatePart()->nameBoxes();
                    const QVector<QStringList> &names = diagram->privatePart()->nameTexts();
                    QVERIFY(!boxes.isEmpty());
                    for (int i = 0; i < boxes.size(); ++i)
                        for (int j = i + 1; j < boxes.size(); ++j)
                            if (boxes.at(i).intersects(boxes.at(j)))
                                faults << QStringLiteral("diagram names overprint: %1 / %2")
                                              .arg(names.at(i).join(QLatin1Char(' ')),
                                                   names.at(j).join(QLatin1Char(' ')));
                    // The numbers of the grid circles: some stand on the page, none over another
                    // nor over a sector's value.
                    const QVector<DiagramGeometry::CircleText> &inside
                        = diagram->privatePart()->circleTexts();
                    if (std::none_of(inside.cbegin(), inside.cend(),
                                     [](const DiagramGeometry::CircleText &text) {
                                         return text.kind == DiagramGeometry::CircleText::ScaleNumber;
                                     }))
                        faults
                            << QStringLiteral("diagram %1 wide without scale numbers").arg(diagram->width());
                    for (int i = 0; i < inside.size(); ++i)
                        for (int j = i + 1; j < inside.size(); ++j)
                            if (inside.at(i).corners().intersects(inside.at(j).corners()))
                                faults << QStringLiteral("diagram %1 x %2: %3 / %4 overprint")
                                              .arg(diagram->width())
                                              .arg(diagram->height())
                                              .arg(inside.at(i).text, inside.at(j).text);
                }
                QCOMPARE(shownDiagrams, 1);
                button->click();
                page->grab();
            }
        }
        // The organs tree shows each row whole, its lines wrapped at the width the tree has.
        if (page == ui->ScreenTab) {
            QTreeWidget *tree = ui->ScreenTreeWidget;
            tree->expandAll();
            QCoreApplication::processEvents();
            QStyleOptionViewItem option;
            option.initFrom(tree);
            option.font = tree->font();
            option.features = tree->wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
            option.decorationSize = tree->iconSize();
            option.decorationPosition = QStyleOptionViewItem::Left;
            QVERIFY(tree->wordWrap());
            QModelIndexList rows;
            for (int row = 0; row < tree->model()->rowCount(); ++row) {
                const QModelIndex top = tree->model()->index(row, 0);
                rows << top;
                for (int child = 0; child < tree->model()->rowCount(top); ++child)
                    rows << tree->model()->index(child, 0, top);
            }
            QVERIFY(rows.size() > tree->topLevelItemCount());
            for (const QModelIndex &index : qAsConst(rows)) {
                option.rect = tree->visualRect(index);
                const int needed = tree->itemDelegate()->sizeHint(option, index).height();
                if (option.rect.height() < needed)
                    faults << QStringLiteral("organs tree %1 wide: \"%2\" %3 high, its lines need %4")
                                  .arg(tree->width())
                                  .arg(index.data().toString())
                                  .arg(option.rect.height())
                                  .arg(needed);
            }
            tree->collapseAll();
        }
        // The spine's energy plot keeps a plot area that can be read below its title, however
        // long the organ list above it.
        if (page == ui->VertebrasTab) {
            auto *plot = page->findChild<EnergyBalancePlot *>();
            QVERIFY(plot);
            if (plot->plotArea().height() < 100)
                faults << QStringLiteral("spine plot area %1 high").arg(plot->plotArea().height());
        }
        // The teeth stay wide enough to be told apart and picked: no two tooth numbers overprint.
        if (page == ui->TeethTab) {
            auto *teeth = page->findChild<TeethWidget *>();
            QVERIFY(teeth);
            QList<QRect> numbers;
            for (const ImageNoteItem *item : teeth->items())
                if (auto *text = qobject_cast<const ImageNoteItemText *>(item))
                    if (text->uid() == -1
                        && text->text().contains(QRegularExpression(QStringLiteral("^[1-4][1-8]$"))))
                        numbers << text->rect();
            QCOMPARE(numbers.size(), 32);
            for (int i = 0; i < numbers.size(); ++i)
                for (int j = i + 1; j < numbers.size(); ++j)
                    if (numbers.at(i).intersects(numbers.at(j)))
                        faults << QStringLiteral("teeth %1 wide: numbers overprint").arg(teeth->width());
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestResultsFit::menuEntriesDiffer_data()
{
    QTest::addColumn<QString>("language");
    const char *const languages[] = { "ar", "bs", "cn", "cs", "de", "el", "en", "es", "fr", "hu", "it",
                                      "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// No menu of the results window names two of its entries alike, in any language: a tool bar's
// actions among them, since whichever do not fit are listed in its More menu.
void TestResultsFit::menuEntriesDiffer()
{
    QFETCH(QString, language);
    lumetraInitResources();
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    if (language == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The account's names for the analysis and the vertebrae as the stand-in gives them.
    UserData::instance()->load(
        QJsonObject { { QStringLiteral("errorcode"), 0 },
                      { QStringLiteral("functions"), AccountStore::defaultFunctions(m_server->base()) } });
    const auto forget = qScopeGuard([] { UserData::instance()->reset(); });
    QWidget frame;
    frame.setFixedSize(MainWindowViewer);
    auto *viewer = new ViewExpWidget(&frame);
    // A scan of the account's list: its product pages are offered too.
    QVERIFY(viewer->loadFile(m_scan, QSharedPointer<CardItem>(), 1, QString()));
    auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
    QVERIFY(results);
    QVERIFY(!results->form()->actionAnalysis->text().isEmpty());
    QVERIFY(results->form()->actionProducts->isVisible() && results->form()->actionProducts2->isVisible());
    viewer->setGeometry(frame.rect());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QStringList faults;
    const auto check = [&faults](const QWidget *holder, const QList<QAction *> &actions) {
        QHash<QString, QString> seen;
        for (const QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString text = QString(action->text()).remove(QLatin1Char('&'));
            const auto earlier = seen.constFind(text);
            if (earlier != seen.constEnd())
                faults << QStringLiteral("%1: %2 and %3 both read \"%4\"")
                              .arg(holder->objectName(), *earlier, action->objectName(), text);
            seen.insert(text, action->objectName());
        }
    };
    // The window's tool bar stands in the viewer's top row.
    const QList<QToolBar *> bars = frame.findChildren<QToolBar *>();
    QVERIFY(!bars.isEmpty());
    for (const QToolBar *bar : bars) {
        check(bar, bar->actions());
    }
    for (const QMenu *menu : frame.findChildren<QMenu *>())
        check(menu, menu->actions());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestResultsFit)
#include "tst_resultsfit.moc"
