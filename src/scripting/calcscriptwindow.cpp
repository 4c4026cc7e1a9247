/*
 * Provides a window in which a user writes JavaScript and runs it against loaded scan files. The
 * constructor turns each file into a script object and keeps objects, models, files and combo
 * entries in step under one index; choosing an entry points the script global and the parameter
 * tree at that scan. Run evaluates the editor's text once, while Run all takes one scan per turn
 * of the event loop and restores the selected scan at its end. Both share one engine under a time
 * limit and report into the output pane. New, Open and closing first ask about unsaved changes.
 */
#include "calcscriptwindow.h"

#include "accountwindows.h"
#include "ui_calcscriptwindow.h"

#include "appconfig.h"
#include "datafile.h"
#include "dialogseam.h"
#include "directionisolates.h"
#include "experimenttypes.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingertype.h"
#include "iconsource.h"
#include "jsconsole.h"
#include "jsedit.h"
#include "jsimage.h"
#include "kvxdocumentmodel.h"
#include "kvxnode.h"
#include "outsidetext.h"
#include "paramproxyfilter.h"
#include "scriptwatchdog.h"
#include "selectdirdialog.h"
#include "toolbarlook.h"
#include "utilsgui.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <limits>

namespace {

// Read by the constructor to reopen the last script and written by the destructor.
const char *const calcScriptFileKey = "calcscript/filename";

// The stored limit in milliseconds: whole seconds, 0 for none; anything else (a negative number,
// a fraction, text) gives the default, so a slip in the file never turns the limit off.
int storedTimeLimitMs()
{
    const QString text = AppConfig::instance()
                             ->stringValue(QLatin1String(CalcScriptWindow::TimeLimitKey), QString())
                             .trimmed();
    bool ok = false;
    const qlonglong seconds = text.toLongLong(&ok);
    // An unset key arrives here as empty text, which fails to parse and so gives the default as
    // well.
    if (!ok || seconds < 0)
        return CalcScriptWindow::DefaultTimeLimitMs;
    // Capped in seconds before multiplying, so the product fits an int: 90 gives 90000, and
    // 3000000 is cut to 2147483 and gives 2147483000.
    return int(qMin<qlonglong>(seconds, std::numeric_limits<int>::max() / 1000) * 1000);
}

// Picks the script type from the item's class first, then from its text. Only items that are
// neither integer nor double reach the text rules, where a '|' is tested before the name, so the
// order of the branches decides the outcome.
QJSValue scriptValueOf(QJSEngine &engine, const QString &name, const KVXItem *item, QObject *window)
{
    if (dynamic_cast<const KVXIntItem *>(item))
        return QJSValue(item->toInt());
    if (dynamic_cast<const KVXDoubleItem *>(item))
        return QJSValue(item->toDouble());
    const QString text = item->toString();
    if (text.contains(QLatin1Char('|'))) {
        QJSValue array = engine.newArray(0);
        const QStringList parts = text.split(QLatin1Char('|'));
        for (int i = 0; i < parts.size(); ++i) {
            bool ok = false;
            const double number = parts.at(i).toDouble(&ok);
            // A part that is no number becomes 0 and keeps its place, so later indexes don't
            // shift: "1.5|x|3" gives [1.5, 0, 3], and the empty part after a closing '|' gives a 0
            // as well.
            array.setProperty(quint32(i), ok ? number : 0.0);
        }
        return array;
    }
    if (name == QLatin1String("picture")) {
        // The window is the parent, so the script engine's garbage collector leaves the image
        // alone and it lives until the window goes.
        auto *image = new JSImage(window);
        image->load(text);
        return engine.newQObject(image);
    }
    return QJSValue(text);
}

// A script's output right to left: each line is a run of its own first letter's direction, so a
// line of Latin words and numbers keeps its order in the Arabic window ("Energy 12.5 J" would
// otherwise read "J 12.5 Energy").
QString scriptOutputLines(const QString &text)
{
    // Splitting and joining on the same character keeps empty lines, so the number of lines in the
    // output stays as the script wrote it.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = DirectionIsolates::firstStrong(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

const char *const CalcScriptWindow::TimeLimitKey = "calcscript/timelimit";

// The icons live in this library's resources, which a static library must register itself.
static void initScriptingResources()
{
    // The macro declares a function in the enclosing scope and so can't be used inside a
    // namespace; that is why this helper stands outside the anonymous one.
    Q_INIT_RESOURCE(scripting);
}

// A scan's entry names its time, person and file: beside the Source label of a long-worded
// language it needs more than the pane's usual width. The pane may grow to the widest entry, up to
// half the window so the editor keeps the larger part; a longer entry is read whole in the open
// list and in the tool tip.
static void makeRoomForSourceEntries(Ui_CalcScriptWindow *ui, int windowWidth)
{
    QComboBox *combo = ui->DataCombo;
    // Polishing applies the style sheet's font; measured before that, the text widths could belong
    // to another font.
    combo->ensurePolished();
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // With no entries, or only empty ones, the pane keeps the width the form gave it.
    if (widest == 0)
        return;
    const int icon = combo->iconSize().width() + 4;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The edit field keeps a pixel of air on either side of the icon and text.
    const int comboWidth = widest + icon + 2 + combo->width() - field.width();

    const QMargins pane = ui->verticalLayout->contentsMargins();
    const QMargins grid = ui->gridLayout->contentsMargins();
    const int labels = qMax(ui->label_3->sizeHint().width(), ui->label_2->sizeHint().width());
    const int rowWidth = pane.left() + pane.right() + grid.left() + grid.right() + labels
        + ui->gridLayout->horizontalSpacing() + comboWidth;
    QWidget *container = ui->ParamsContainerWidget;
    // The present maximum is the lower bound, so the pane is never narrowed here. With a maximum
    // of 280 and a row of 420, a window of 1000 gives 420 and one of 700 gives 350; a row of 200
    // leaves 280.
    container->setMaximumWidth(qBound(container->maximumWidth(), rowWidth, windowWidth / 2));
}

CalcScriptWindow::CalcScriptWindow(const QStringList &fileNames, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_CalcScriptWindow)
    , m_watchdog(std::make_unique<ScriptWatchdog>(&m_engine))
{
    // Has to come before the form and the actions below ask for icons by their ":/" paths.
    initScriptingResources();
    m_timeLimitMs = storedTimeLimitMs();
    // The form connects the on_<object>_<signal> slots by name.
    ui->setupUi(this);
    m_stopAction = new QAction(QIcon(QStringLiteral(":/images/icons/stop.svg")), tr("Stop"), this);
    m_stopAction->setObjectName(QStringLiteral("actionStop"));
    m_stopAction->setEnabled(false);
    const QList<QAction *> barActions = ui->toolBar->actions();
    // Puts Stop right after Run all. If Run all is the last action, value() gives a null pointer
    // and insertAction() then appends.
    ui->toolBar->insertAction(barActions.value(barActions.indexOf(ui->actionRunAll) + 1), m_stopAction);
    connect(m_stopAction, &QAction::triggered, this, &CalcScriptWindow::endRunAll);
    centerWindowOnDesktop(this);
    // The window deletes itself once a close is accepted, so whoever opened it must not delete it
    // again or keep a bare pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    m_editor = new JSEdit(this);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editor->setWordWrapMode(QTextOption::NoWrap);
    m_editor->setTabStopDistance(4);
    m_editor->setObjectName(QStringLiteral("JSEditor"));
    m_editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    ui->EditorContainerLayout->addWidget(m_editor);

    ui->EditorLogSplitter->setSizes({ 300, 100 });
    QFont outputFont = ui->LogTextEdit->font();
    outputFont.setFamily(QStringLiteral("Monaco"));
    outputFont.setStyleHint(QFont::TypeWriter);
    outputFont.setPointSize(12);
    ui->LogTextEdit->setFont(outputFont);

    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    connect(ui->actionUndo, &QAction::triggered, m_editor, &QPlainTextEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, m_editor, &QPlainTextEdit::redo);
    connect(m_editor, &QPlainTextEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    // The signals connected above report only later changes, so the starting state has to be set
    // by hand; the same goes for cut, copy, paste and save below.
    ui->actionUndo->setEnabled(m_editor->document()->isUndoAvailable());
    ui->actionRedo->setEnabled(m_editor->document()->isRedoAvailable());

    ui->actionCut->setShortcut(QKeySequence::Cut);
    ui->actionCopy->setShortcut(QKeySequence::Copy);
    ui->actionPaste->setShortcut(QKeySequence::Paste);
    connect(ui->actionCut, &QAction::triggered, m_editor, &QPlainTextEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, m_editor, &QPlainTextEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, m_editor, &QPlainTextEdit::paste);
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    if (const QMimeData *mime = QApplication::clipboard()->mimeData())
        ui->actionPaste->setEnabled(mime->hasText());

    setWindowModified(m_editor->document()->isModified());
    ui->actionSave->setEnabled(m_editor->document()->isModified());
    connect(m_editor, &QPlainTextEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CalcScriptWindow::clipboardDataChanged);
    // These connections hang on the document object, not on the editor. Loading a script uses
    // setPlainText(), which keeps that object; giving the editor another document would cut Save
    // and the title's mark off from it.
    connect(m_editor->document(), &QTextDocument::modificationChanged, ui->actionSave, &QAction::setEnabled);
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);

    m_editor->setFocus();

    // The menu has no parent and QToolButton::setMenu() doesn't take ownership, so the member
    // keeps it alive for the button and deletes it.
    m_functionsMenu.reset(getFunctionsMenu());
    auto *insertButton = new QToolButton(this);
    insertButton->setObjectName(QStringLiteral("InsertButton"));
    insertButton->setText(tr("Insert"));
    insertButton->setIcon(QIcon(QStringLiteral(":/images/icons/view-list-outline.svg")));
    insertButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    insertButton->setPopupMode(QToolButton::InstantPopup);
    insertButton->setMenu(m_functionsMenu.get());
    // The menu arrow is drawn in the button's lower corner, where a long word under the icon ends
    // ("Einfügen", "Εισαγωγή"): the theme gives such a button room for it beside the word.
    insertButton->setProperty("class", QStringLiteral("menu_beside_word"));
    ui->toolBar->insertWidget(ui->actionHelp, insertButton);
    // In long-worded languages Run, Stop and Export are behind the extension button: made to be seen.
    markToolBarOverflow(ui->toolBar);

    auto *console = new JSConsole(this, this);
    m_engine.globalObject().setProperty(QStringLiteral("console"), m_engine.newQObject(console));

    m_proxy = new ParamProxyFilter(this);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The tree stays on this proxy for good; on_DataCombo_currentIndexChanged() only swaps the
    // source model behind it. The proxy must exist before the first entry is added to the combo,
    // since that already calls the slot.
    ui->ParamsTree->setModel(m_proxy);

    m_scans = m_engine.newArray(quint32(fileNames.size()));
    // Moves on only for a file that loads, unlike the loop itself. If the second of three files
    // fails, the third gets slot 1, which is also its index in m_models, m_files and the combo.
    quint32 slot = 0;
    for (const QString &name : fileNames) {
        QSharedPointer<DataFile> file(new DataFile);
        if (!file->load(name))
            continue;
        auto *model = new KVXDocumentModel(file->root(), this);
        m_models.append(model);
        m_files.append(file);
        QJSValue object = m_engine.newObject();
        // Fills a wrapper object for the root; scripts get only its "lumetra" child, so their
        // paths start below that node.
        parseDom(file->root(), object);
        m_scans.setProperty(slot++, object.property(QStringLiteral("lumetra")));
        // Both texts go into one arg() call, so a "%2" inside the label isn't taken for the place
        // of the file name.
        const QString entry = QStringLiteral("%1 (%2)").arg(
            file->scanLabel(), DirectionIsolates::ltr(QFileInfo(name).fileName()));
        // Must stay last in the loop: the first entry added to an empty combo becomes current at
        // once and runs on_DataCombo_currentIndexChanged(0), which reads the model and the script
        // object of that slot.
        ui->DataCombo->addItem(IconSource::instance()->icon(file->expType()), entry);
    }
    // This is the same array that m_scans refers to, not a copy, so what a script changes in it is
    // also seen by later runs.
    m_engine.globalObject().setProperty(QStringLiteral("lumetras"), m_scans);
    ui->ParamsTree->setColumnWidth(0, 200);
    makeRoomForSourceEntries(ui, width());

    if (ui->DataCombo->count() == 0) {
        ui->actionRun->setEnabled(false);
        ui->actionRunAll->setEnabled(false);
    } else {
        ui->DataCombo->setCurrentIndex(0);
    }

    const QString remembered
        = AppConfig::instance()->stringValue(QLatin1String(calcScriptFileKey), QString());
    // load() sets the file name itself when it succeeds. With nothing remembered, a file that is
    // gone or one that can't be read, the window starts with an empty untitled script.
    if (remembered.isEmpty() || !QFileInfo::exists(remembered) || !load(remembered))
        setCurrentFileName(QString());
}

CalcScriptWindow::~CalcScriptWindow()
{
    // An untitled script leaves the setting alone, so the next window opens the script remembered
    // before it.
    if (!m_fileName.isEmpty())
        AppConfig::instance()->setValue(QLatin1String(calcScriptFileKey), m_fileName);
    delete ui;
}

QString CalcScriptWindow::outputText() const
{
    return ui->LogTextEdit->toPlainText();
}

// Copies a node's values and then, by recursion, its children into the object, each under its own
// name. A value "b" in a child "a" is read as object.a.b. Children come second, so a child with
// the same name as a value replaces it, and among equal names the last one wins.
void CalcScriptWindow::parseDom(const KVXNode *node, QJSValue &object)
{
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i) {
        const QString &name = values.nameAt(i);
        object.setProperty(name, scriptValueOf(m_engine, name, values.at(i), this));
    }
    const auto &children = node->children();
    for (int i = 0; i < children.size(); ++i) {
        QJSValue child = m_engine.newObject();
        parseDom(children.at(i), child);
        object.setProperty(children.nameAt(i), child);
    }
}

void CalcScriptWindow::log(const QString &msg)
{
    // What a script logs is text, whatever it looks like, blanks and tabs included: a script may
    // line up its columns with them.
    logHtml(QStringLiteral("<span style=\"white-space: pre-wrap\">") + plainTextToHtml(scriptOutputLines(msg))
            + QStringLiteral("</span>"));
}

// Takes finished markup: callers must escape whatever comes from scripts or file names before
// passing it, as log() does.
void CalcScriptWindow::logHtml(const QString &html)
{
    // Always read as rich text: a line without tags would otherwise show its entities.
    ui->LogTextEdit->append(QStringLiteral("<span>") + html + QStringLiteral("</span>"));
}

void CalcScriptWindow::showImage(const JSImage *image)
{
    // A QImage of its own, sharing data until one side changes, so the window doesn't depend on
    // the script's image object afterwards.
    const QImage picture = image->image();
    auto *window = new QWidget(nullptr, Qt::Tool);
    // The window has no parent to delete it, so closing it has to.
    window->setAttribute(Qt::WA_DeleteOnClose);
    AccountWindows::addOpenedFrom(window, this);
    window->setWindowTitle(tr("Image %1x%2").arg(picture.width()).arg(picture.height()));
    auto *layout = new QHBoxLayout(window);
    auto *label = new QLabel(window);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignCenter);
    // The picture stretches with the window in both directions and doesn't keep its proportions.
    label->setScaledContents(true);
    layout->addWidget(label);
    window->show();
}

// Runs the program in the shared engine with whatever "lumetra" is set to at that moment, so
// callers choose the scan beforehand. Globals that a script leaves behind are still there for the
// next run. It returns nothing: a timeout or an error ends up only as a line in the output.
void CalcScriptWindow::evaluateAndReport(const QString &program)
{
    m_watchdog->start(m_timeLimitMs);
    // Counting starts at 1 so that the line in an error message is the line in the editor.
    const QJSValue result = m_engine.evaluate(program, QString(), 1);
    // start() and finish() must stay paired around the evaluation. The timeout is looked at before
    // the result, so a stopped script gets the one line about its limit and no exception line as
    // well.
    if (m_watchdog->finish()) {
        log(tr("The script was stopped: it ran longer than %n second(s).", nullptr,
               qMax(1, (m_timeLimitMs + 999) / 1000)));
        return;
    }
    if (result.isError()) {
        // The script's text is put in last, so a "%1" or "%2" within it stays as written.
        logHtml(tr("Uncaught exception at line %1: %2")
                    .arg(result.property(QStringLiteral("lineNumber")).toInt())
                    .arg(QStringLiteral("<span style=\"white-space: pre-wrap\">")
                         + plainTextToHtml(scriptOutputLines(result.toString()))
                         + QStringLiteral("</span>")));
    }
}

// Works on the scan selected in the combo, whose object on_DataCombo_currentIndexChanged() has
// already put into "lumetra".
void CalcScriptWindow::on_actionRun_triggered()
{
    ui->LogTextEdit->clear();
    evaluateAndReport(m_editor->toPlainText());
}

void CalcScriptWindow::on_actionRunAll_triggered()
{
    if (runningAll())
        return;
    ui->LogTextEdit->clear();
    // The text is copied once, so edits made during the run don't reach the scans still to come.
    m_runAllProgram = m_editor->toPlainText();
    // Holds the index of the next scan to run; endRunAll() sets it back to -1.
    m_runAllNext = 0;
    ui->actionRun->setEnabled(false);
    ui->actionRunAll->setEnabled(false);
    m_stopAction->setEnabled(true);
    // The first scan, like each later one, starts from a zero timer. Between two scans control
    // returns to the event loop, which can then repaint the window and handle a click on Stop.
    // With this window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &CalcScriptWindow::runAllStep);
}

// Handles one scan and queues itself for the next. With two scans it runs three times: for index
// 0, for index 1, and once more at index 2, where it finds no entry and ends the run.
void CalcScriptWindow::runAllStep()
{
    // A step already queued when the run is ended still arrives, and must do nothing.
    if (!runningAll())
        return;
    const int i = m_runAllNext;
    if (i >= ui->DataCombo->count()) {
        endRunAll();
        return;
    }
    // Goes out as markup, so the entry, which holds a file name, is escaped here.
    logHtml(tr("<b>Results for %1</b>").arg(ui->DataCombo->itemText(i).toHtmlEscaped()));
    // Set anew for each scan, since the user may pick another entry between two steps and that
    // changes the same global. The combo's own selection isn't touched.
    m_engine.globalObject().setProperty(QStringLiteral("lumetra"), m_scans.property(quint32(i)));
    // Each scan has the whole time limit; a scan whose script fails or runs out of time has its
    // line, and the scans after it still get theirs.
    const QString program = m_runAllProgram; // the run may end while its text runs
    evaluateAndReport(program);
    // The run may have been ended while this scan ran.
    if (!runningAll())
        return;
    m_runAllNext = i + 1;
    QTimer::singleShot(0, this, &CalcScriptWindow::runAllStep);
}

// The single way out of a Run all, used by the Stop action, by closing and by the last step. The
// guard makes a second call harmless, so runAllFinished is emitted once for each run, whether it
// was completed or cut short.
void CalcScriptWindow::endRunAll()
{
    if (!runningAll())
        return;
    m_runAllNext = -1;
    m_runAllProgram.clear();
    // Gives "lumetra" back to the selected scan, so the next plain Run doesn't work on the last
    // scan of the loop. Without a selection the index is -1 and slot 0 is taken.
    m_engine.globalObject().setProperty(QStringLiteral("lumetra"),
                                        m_scans.property(quint32(qMax(0, ui->DataCombo->currentIndex()))));
    m_stopAction->setEnabled(false);
    const bool scans = ui->DataCombo->count() > 0;
    ui->actionRun->setEnabled(scans);
    ui->actionRunAll->setEnabled(scans);
    // Emitted last, so a receiver finds the actions and the script global already restored.
    emit runAllFinished();
}

void CalcScriptWindow::on_DataCombo_currentIndexChanged(int index)
{
    // The combo reports -1 when nothing is selected.
    if (index < 0 || index >= m_models.size())
        return;
    m_proxy->setSourceModel(m_models.at(index));
    // The entry names the scan's file: shown as its characters, whatever it looks like.
    ui->DataCombo->setToolTip(plainForAutoText(ui->DataCombo->itemText(index)));
    // Sets the search text as the filter again for the scan just shown.
    on_ParamSearchEdit_textChanged(ui->ParamSearchEdit->text());
    m_engine.globalObject().setProperty(QStringLiteral("lumetra"), m_scans.property(quint32(index)));
}

void CalcScriptWindow::on_ParamSearchEdit_textChanged(const QString &text)
{
    // The pattern "**" matches any text, so an empty search leaves no name out.
    if (text.isEmpty()) {
        m_proxy->setFilterRegExp(QRegExp());
        m_proxy->setFilterRegExp(QRegExp(QStringLiteral("**"), Qt::CaseInsensitive, QRegExp::Wildcard));
        return;
    }
    // The text is wrapped to match anywhere in a name: "temp" becomes "*temp*". It is read as a
    // wildcard pattern, so a '*', '?' or '[' that the user types keeps its special meaning.
    m_proxy->setFilterRegExp(
        QRegExp(QLatin1Char('*') + text + QLatin1Char('*'), Qt::CaseInsensitive, QRegExp::Wildcard));
}

void CalcScriptWindow::on_ParamsTree_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QStringList names;
    // Climbs from the clicked row to the top, always in column 0, so a click in another column
    // gives the same path. Row c under b under a inserts "a.b.c". An invalid parent marks the top
    // level.
    for (QModelIndex row = index.siblingAtColumn(0); row.isValid(); row = row.parent())
        names.prepend(row.data(Qt::DisplayRole).toString());
    // Inserting through the cursor replaces a selection, if there is one, and can be undone like
    // typing.
    m_editor->textCursor().insertText(names.join(QLatin1Char('.')));
}

// Rows of the Insert menu: the submenu's title, then its entries. An entry serves both as the menu
// text and as the text inserted into the script, brackets and argument names included, so an '&'
// in one would be read as a menu mnemonic and still be inserted.
QVector<QPair<QString, QStringList>> CalcScriptWindow::functionTable()
{
    return {
        { QStringLiteral("Global"),
          { "console.log(text)", "NaN", "Infinity", "undefined", "eval(x)", "parseInt(string, radix)",
            "parseFloat(string)", "isNaN(number)", "isFinite(number)", "decodeURI(encodedURI)",
            "decodeURIComponent(encodedURIComponent)", "encodeURI(uri)",
            "encodeURIComponent(uriComponent)" } },
        { QStringLiteral("Object"),
          { "new Object([value])",
            "Object.getPrototypeOf(O)",
            "Object.getOwnPropertyDescriptor(O, P)",
            "Object.getOwnPropertyNames(O)",
            "Object.create(O [, Properties])",
            "Object.defineProperty(O, P, Attributes)",
            "Object.defineProperties(O, Properties)",
            "Object.keys(O)",
            "Object.seal(O)",
            "Object.isSealed(O)",
            "Object.freeze(O)",
            "Object.isFrozen(O)",
            "Object.preventExtensions(O)",
            "Object.isExtensible(O)",
            "toString()",
            "toLocaleString()",
            "valueOf()",
            "hasOwnProperty(V)",
            "isPrototypeOf(V)",
            "propertyIsEnumerable(V)" } },
        { QStringLiteral("Function"),
          { "new Function([arg1[, arg2[, ...argN]],] functionBody)", "toString()", "apply(thisArg, argArray)",
            "call(thisArg [, arg1 [, arg2, ...]])",
            QString::fromUtf8("bind((thisArg [, arg1 [, arg2, \u2026]])") } },
        { QStringLiteral("Array"),
          { "new Array(element0, element1[, ...[, elementN]])",
            "toString()",
            "toLocaleString()",
            "concat([item1 [, item2 [, ...]]])",
            "join(separator)",
            "pop()",
            "push([item1 [, item2 [, ...]]])",
            "reverse()",
            "shift()",
            "slice(start, end)",
            "sort(comparefn)",
            "splice(start, deleteCount[, item1 [, item2 [, ...]]])",
            "unshift([item1 [, item2 [, ...]]])",
            "indexOf(searchElement [, fromIndex])",
            "lastIndexOf(searchElement [, fromIndex])",
            "every(callbackfn [, thisArg])",
            "some(callbackfn [, thisArg])",
            "forEach(callbackfn [, thisArg])",
            "map(callbackfn [, thisArg])",
            "filter(callbackfn [, thisArg])",
            "reduce(callbackfn [, initialValue])",
            "reduceRight(callbackfn [, initialValue])" } },
        { QStringLiteral("String"),
          { "new String(thing)",
            "toString()",
            "valueOf()",
            "charAt(pos)",
            "charCodeAt(pos)",
            "concat([string1 [, string2 [, ...]]])",
            "indexOf(searchString ,position)",
            "lastIndexOf(searchString, position)",
            "localeCompare(that)",
            "match(regexp)",
            "replace(searchValue, replaceValue)",
            "search(regexp)",
            "slice(start, end)",
            "split(separator, limit)",
            "substring(start, end)",
            "toLowerCase()",
            "toLocaleLowerCase()",
            "toUpperCase()",
            "toLocaleUpperCase()",
            "trim()" } },
        { QStringLiteral("Boolean"), { "new Boolean([value])", "toString()", "valueOf()" } },
        { QStringLiteral("Number"),
          { "new Number(value)", "toString(radix)", "toLocaleString()", "toFixed(fractionDigits)",
            "toExponential(fractionDigits)", "toPrecision(precision)" } },
        { QStringLiteral("Math"),
          { "Math.E",
            "Math.LN10",
            "Math.LN2",
            "Math.LOG2E",
            "Math.LOG10E",
            "Math.PI",
            "Math.SQRT1_2",
            "Math.SQRT2",
            "Math.abs(x)",
            "Math.acos(x)",
            "Math.asin(x)",
            "Math.atan(x)",
            "Math.atan2(y, x)",
            "Math.ceil(x)",
            "Math.cos(x)",
            "Math.exp(x)",
            "Math.floor(x)",
            "Math.log(x)",
            "Math.max([value1 [, value2 [, ...]]])",
            "Math.min([value1 [, value2 [, ...]]])",
            "Math.pow(x, y)",
            "Math.random()",
            "Math.round(x)",
            "Math.sin(x)",
            "Math.sqrt(x)",
            "Math.tan(x)" } },
        { QStringLiteral("Date"),
          { "new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]])",
            "toString()",
            "toDateString()",
            "toTimeString()",
            "toLocaleString()",
            "toLocaleDateString()",
            "toLocaleTimeString()",
            "valueOf()",
            "getTime()",
            "getFullYear()",
            "getUTCFullYear()",
            "getMonth()",
            "getUTCMonth()",
            "getDate()",
            "getUTCDate()",
            "getDay()",
            "getUTCDay()",
            "getHours()",
            "getUTCHours()",
            "getMinutes()",
            "getUTCMinutes()",
            "getSeconds()",
            "getUTCSeconds()",
            "getMilliseconds()",
            "getUTCMilliseconds()",
            "getTimeZoneOffset()",
            "setTime(time)",
            "setMilliseconds(ms)",
            "setUTCMilliseconds(ms)",
            "setSeconds(sec [, ms])",
            "setUTCSeconds(sec [, ms])",
            "setMinutes(min [, sec [, ms]])",
            "setUTCMinutes(min [, sec [, ms]])",
            "setHours(hour [, min [, sec [, ms]]])",
            "setUTCHours(hour [, min [, sec [, ms]]])",
            "setDate(date)",
            "setUTCDate(date)",
            "setMonth(month [, date])",
            "setUTCMonth(month [, date])",
            "setFullYear(year [, month [, date]])",
            "setUTCFullYear(year [, month [, date]])",
            "toUTCString()",
            "toISOString()",
            "toJSON()" } },
        { QStringLiteral("RegExp"),
          { "new RegExp(pattern[, flags])", "exec(string)", "test(string)", "toString()" } },
        { QStringLiteral("Error"),
          { "new Error([message[, fileName[, lineNumber]]])", "name", "message", "toString()" } },
        { QStringLiteral("JSON"),
          { "JSON.parse(text [, reviver])", "JSON.stringify(value [, replacer [, space]])" } },
    };
}

// The menu is returned without a parent, so the caller has to own it; the constructor puts it into
// m_functionsMenu.
QMenu *CalcScriptWindow::getFunctionsMenu() const
{
    auto *menu = new QMenu;
    for (const auto &row : functionTable())
        createSubmenu(menu, row.first, row.second);
    return menu;
}

QMenu *CalcScriptWindow::createSubmenu(QMenu *menu, const QString &title, const QStringList &entries) const
{
    // The submenu is handed to the menu, which deletes it with itself.
    auto *submenu = new QMenu(title, menu);
    for (const QString &entry : entries) {
        QAction *action = submenu->addAction(entry);
        action->setShortcut(QKeySequence());
        // All entries share one slot, which finds out from its sender which of them was chosen.
        connect(action, &QAction::triggered, this, &CalcScriptWindow::functionSelected);
    }
    menu->addMenu(submenu);
    return submenu;
}

void CalcScriptWindow::functionSelected()
{
    // sender() is set only while a signal is being delivered; called directly, this slot inserts
    // nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_editor->textCursor().insertText(action->text());
}

void CalcScriptWindow::clipboardDataChanged()
{
    if (const QMimeData *mime = QApplication::clipboard()->mimeData())
        ui->actionPaste->setEnabled(mime->hasText());
}

// Binds the window to a name and declares its text unmodified; it reads no file. An empty name
// starts a new script and clears the editor, whereas with any other name the text must already be
// in place.
void CalcScriptWindow::setCurrentFileName(const QString &fileName)
{
    m_fileName = fileName;
    QString shown;
    if (fileName.isEmpty()) {
        m_editor->clear();
        shown = QStringLiteral("untitled.js");
    } else {
        shown = QFileInfo(fileName).fileName();
    }
    // Has to follow the change of text, which would otherwise leave the document marked as
    // modified.
    m_editor->document()->setModified(false);
    // Qt shows the "[*]" as an asterisk while the window is marked modified and as nothing
    // otherwise.
    setWindowTitle(tr("%1[*] - %2").arg(shown, QCoreApplication::applicationName()));
    setWindowModified(false);
}

bool CalcScriptWindow::load(const QString &fileName)
{
    QFile file(fileName);
    // Fails before the editor is touched, so the current script and its name survive a file that
    // can't be opened.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    // Only after the text is in: this call clears the modified mark that setPlainText() may have
    // caused to change.
    setCurrentFileName(fileName);
    return true;
}

// Returns true when the caller may drop the current text: it was unmodified, was saved, or the
// user chose to discard it.
bool CalcScriptWindow::maybeSave()
{
    if (!m_editor->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer
        = DialogSeam::warning(this, QCoreApplication::applicationName(),
                              tr("The document has been modified.\nDo you want to save your changes?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // A failed write or a cancelled file dialog returns false here, so New, Open or closing is
    // called off and the text is kept.
    if (answer == QMessageBox::Save)
        return on_actionSave_triggered();
    return answer == QMessageBox::Discard;
}

void CalcScriptWindow::on_actionNew_triggered()
{
    if (maybeSave())
        setCurrentFileName(QString());
}

void CalcScriptWindow::on_actionOpen_triggered()
{
    // Unsaved changes are offered for saving first, as New and closing do.
    if (!maybeSave())
        return;
    const QString name = getOpenFileName(this, tr("Open script"), QString(), tr("Scripts (*.js)"));
    if (name.isEmpty())
        return;
    if (!load(name)) {
        DialogSeam::critical(this, QCoreApplication::translate("General", "Error"),
                             plainForAutoText(tr("Could not open \"%1\"").arg(name)));
    }
}

// Writes the editor's text as UTF-8, the encoding load() reads. It reports a failure to the user
// itself, so callers just pass the false on; the modified mark and m_fileName are left to them.
bool CalcScriptWindow::writeScript(const QString &fileName)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the former script intact.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream << m_editor->toPlainText();
        // The stream buffers its output; without the flush a write error could go unnoticed by the
        // status check, and commit() could come before the last of the text.
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return true;
    }
    DialogSeam::critical(this, QCoreApplication::translate("General", "Error"),
                         plainForAutoText(tr("Could not write to file \"%1\"").arg(fileName)));
    return false;
}

bool CalcScriptWindow::on_actionSave_triggered()
{
    // Paths starting with ":/" lie in the program's own resources and can't be written, so such a
    // script has to be given a new name, just like an untitled one.
    if (m_fileName.isEmpty() || m_fileName.startsWith(QLatin1String(":/")))
        return on_actionSaveAs_triggered();
    if (!writeScript(m_fileName))
        return false;
    m_editor->document()->setModified(false);
    setWindowModified(false);
    ui->actionSave->setEnabled(false);
    return true;
}

bool CalcScriptWindow::on_actionSaveAs_triggered()
{
    const QString name = getSaveFileName(this, tr("Save script"), m_fileName, tr("Scripts (*.js)"));
    // Cancelling counts as not saved, which also stops a close or New that led here through
    // maybeSave().
    if (name.isEmpty())
        return false;
    // The new name is taken only once the script is in it, so a failed write keeps the document
    // marked modified and bound to its old file.
    if (!writeScript(name))
        return false;
    m_fileName = name;
    m_editor->document()->setModified(false);
    setWindowTitle(tr("%1[*] - %2").arg(QFileInfo(name).fileName(), QCoreApplication::applicationName()));
    setWindowModified(false);
    ui->actionSave->setEnabled(false);
    return true;
}

void CalcScriptWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave()) {
        // Ended only once the close is certain: if the user cancels, a Run all goes on. Steps
        // still queued then find no run.
        endRunAll();
        event->accept();
    } else {
        event->ignore();
    }
}

void CalcScriptWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("https://developer.mozilla.org/en-US/docs/Web/JavaScript/Guide")));
}

void CalcScriptWindow::on_actionExportFingerImages_triggered()
{
    const int current = ui->DataCombo->currentIndex();
    // The combo and m_files share their indexes; -1 means that no scan is selected.
    if (current < 0 || current >= m_files.size())
        return;
    DataFile *file = m_files.at(current).data();
    if (file->expType() != ExperimentTypes::FULL_SCAN)
        return;
    const QString folder
        = SelectDirDialog::path(tr("Select a directory to save the pictures"), QString(), this);
    if (folder.isEmpty())
        return;
    const QString prefix = QDir(folder).absolutePath() + QDir::separator();
    // In the order of the finger values from FINGER_1R to FINGER_5L, which index it by their
    // distance from the first: FINGER_1R gives "R1.png" and FINGER_5L, at index 9, "L5.png". A
    // change to that range needs the same change here.
    static const char *const names[] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
    FingerParams *fingers = file->fingerParams(false);
    QStringList failed;
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger) {
        const QString path
            = prefix + QLatin1String(names[finger - FingerType::FINGER_1R]) + QStringLiteral(".png");
        const FingerParam *record = fingers ? fingers->get(FingerType::Type(finger)) : nullptr;
        // A finger without a record or picture is left out and named with the failed ones.
        if (!record || record->picture().isNull() || !record->picture().save(path, "PNG"))
            failed << QDir::toNativeSeparators(path);
    }
    // One message at the end lists all failed paths, so a single bad finger doesn't hold up the
    // others.
    if (!failed.isEmpty()) {
        DialogSeam::warning(
            this, QCoreApplication::applicationName(),
            plainForAutoText(
                tr("These pictures could not be saved:\n%1").arg(failed.join(QLatin1Char('\n')))));
    }
}
