// Outside text on every way it takes into Qt's rich-text reader: scan notes (the legend's note
// text, the scan table export, the tracker's tooltip, the scan list's note editor and what it
// saves), the news feed's titles, card titles from the account's option names, and file names in
// message boxes. Markup, images that name a local file and a note with "<" and ">" are shown
// and stored as the characters they hold, and no file they name is ever opened: inotify watches a
// real picture that the markup points at.

#include "appconfig.h"
#include "baseoutfile.h"
#include "buttontextelider.h"
#include "calcscriptwindow.h"
#include "cardwidget.h"
#include "clientsession.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "datatable.h"
#include "experimentpropertymodel.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "exptypesmodel.h"
#include "feedmodel.h"
#include "fingerparam.h"
#include "jsontableview.h"
#include "jsontablewidget.h"
#include "kvxnode.h"
#include "outsidetext.h"
#include "qplotmultipointsarray.h"
#include "qplotwidget.h"
#include "resourcefreedocument.h"
#include "scannode.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "smalltexteditorwidget.h"
#include "trackerwidget.h"
#include "userdata.h"
#include "utils.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QHelpEvent>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Stands for the watched picture's path in the table.
const QString probeMark = QStringLiteral("@PROBE@");

// An export target that keeps the table it is given.
class TableFile : public BaseOutFile
{
public:
    bool open(const QString &) override { return m_isOpen = true; }
    TableFile &operator<<(int v) override { return put(v); }
    TableFile &operator<<(double v) override { return put(v); }
    TableFile &operator<<(QChar) override { return *this; }
    TableFile &operator<<(const QString &v) override { return put(v); }
    TableFile &operator<<(const QVariant &v) override { return put(v); }
    TableFile &incCol(unsigned short n) override
    {
        m_col += n;
        return *this;
    }
    TableFile &incRow(unsigned short n) override
    {
        m_row += n;
        m_col = 0;
        return *this;
    }
    bool finish() override { return true; }
    DataTable table;

private:
    TableFile &put(const QVariant &v)
    {
        table.set(m_row, m_col, v);
        return *this;
    }
    int m_row = 0;
    int m_col = 0;
};

// The characters a label, tooltip or message box in the given format shows for this text, read
// the way Qt reads it (automatic format: rich text when Qt::mightBeRichText says so).
QString shownText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    ResourceFreeDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What the note editor wrote for this rich text: the body of Qt's own HTML.
QString editorNote(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return cutHtmlBody(document.toHtml());
}

QString rssWithTitle(const QString &title)
{
    return QStringLiteral("<rss><channel><title>Channel</title><item><title>%1</title><guid>g</guid></item>"
                          "</channel></rss>")
        .arg(title.toHtmlEscaped());
}

} // namespace

class TestOutsideTextPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownAndStoredAsTyped_data();
    void shownAndStoredAsTyped();

private:
    // The number of times the probe picture was opened or read since the last call.
    int probeReads();
    QString viaTracker(const QString &note);
    QString viaNoteEditor(const QString &note, QString &stored, QString &storedAfterTyping);
    QString viaMessageBox(const QString &path, const QString &name);
    QString viaFingerWindow(const QString &chipId);
    // The tooltip of the type filter's full-scan entry when the account names the kind so.
    QString viaKindFilter(const QString &name, bool renamed);

    ServerFixture m_server;
    QTemporaryDir m_home;
    QString m_probe;
    int m_watch = -1;
};

void TestOutsideTextPaths::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_probe = m_home.filePath(QStringLiteral("probe.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_probe));
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(m_watch >= 0);
    QVERIFY(inotify_add_watch(m_watch, QFile::encodeName(m_probe).constData(), IN_OPEN | IN_ACCESS) >= 0);
    // The watch itself sees a read: it counts.
    QFile check(m_probe);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QVERIFY(!check.readAll().isEmpty());
    check.close();
    QVERIFY(probeReads() > 0);

    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
}

int TestOutsideTextPaths::probeReads()
{
    int reads = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    while ((length = ::read(m_watch, buffer, sizeof buffer)) > 0) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            reads += (event->mask & (IN_OPEN | IN_ACCESS)) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return reads;
}

void TestOutsideTextPaths::shownAndStoredAsTyped_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // What is shown; for a stored note also what its plain text reads after saving.
    QTest::addColumn<QString>("shown");

    const QString markup = QStringLiteral("<b>bold</b> & <i>it</i>");
    const QString image
        = QStringLiteral("<img src=\"%1\"><table background=\"%1\"><tr><td>cell</td></tr></table>")
              .arg(probeMark);
    const QString zero = QStringLiteral("<img src=\"/dev/zero\">");
    const QString angles = QStringLiteral("BP <120 after rest; HR >90");
    const QString written = editorNote(QStringLiteral("<p>see <img src=\"%1\"> here</p>").arg(probeMark));
    const QString writtenZero = editorNote(QStringLiteral("<p>see <img src=\"/dev/zero\"> here</p>"));
    const QString object(QChar::ObjectReplacementCharacter);

    // Plain notes are text as typed wherever they go; a note the editor wrote is its text.
    for (const QString &path : { QStringLiteral("note text"), QStringLiteral("export cell"),
                                 QStringLiteral("tracker tooltip"), QStringLiteral("note editor") }) {
        QTest::addRow("%s: markup", qPrintable(path)) << path << markup << markup;
        QTest::addRow("%s: image", qPrintable(path)) << path << image << image;
        QTest::addRow("%s: /dev/zero", qPrintable(path)) << path << zero << zero;
        QTest::addRow("%s: angles", qPrintable(path)) << path << angles << angles;
        QTest::addRow("%s: editor note with image", qPrintable(path))
            << path << written << QStringLiteral("see %1 here").arg(object);
        QTest::addRow("%s: editor note with /dev/zero", qPrintable(path))
            << path << writtenZero << QStringLiteral("see %1 here").arg(object);
    }
    // Titles from the account's options and file names in messages are text.
    for (const QString &path : { QStringLiteral("card title"), QStringLiteral("script window message"),
                                 QStringLiteral("print preview message") }) {
        QTest::addRow("%s: markup", qPrintable(path)) << path << markup << markup;
        QTest::addRow("%s: image", qPrintable(path)) << path << image << image;
        QTest::addRow("%s: /dev/zero", qPrintable(path)) << path << zero << zero;
        QTest::addRow("%s: angles", qPrintable(path)) << path << angles << angles;
    }
    // A finger window's device page shows the scan file's chip id as it is written.
    const QString chip = QStringLiteral("finger window chip id");
    QTest::newRow("finger window chip id: markup") << chip << markup << markup;
    QTest::newRow("finger window chip id: image") << chip << image << image;
    QTest::newRow("finger window chip id: /dev/zero") << chip << zero << zero;
    QTest::newRow("finger window chip id: angles") << chip << angles << angles;
    // Scan-kind names the account gives, in the type filter's tooltips (made with the menu, and
    // renamed when the names change), and a cut button's text in its tooltip.
    for (const QString &path :
         { QStringLiteral("scan kind tooltip"), QStringLiteral("renamed scan kind tooltip"),
           QStringLiteral("cut button tooltip") }) {
        QTest::addRow("%s: markup", qPrintable(path)) << path << markup << markup;
        QTest::addRow("%s: image", qPrintable(path)) << path << image << image;
        QTest::addRow("%s: /dev/zero", qPrintable(path)) << path << zero << zero;
        QTest::addRow("%s: angles", qPrintable(path)) << path << angles << angles;
    }
    // The feed's titles are HTML by the feed's contract: markup becomes its text, an escaped
    // "<" is a "<", and an image is only a mark.
    const QString feed = QStringLiteral("feed title");
    QTest::newRow("feed title: markup") << feed << markup << QStringLiteral("bold & it");
    QTest::newRow("feed title: image") << feed << image << object + QStringLiteral(" cell");
    QTest::newRow("feed title: /dev/zero") << feed << zero << object;
    QTest::newRow("feed title: angles") << feed << angles.toHtmlEscaped() << angles;
}

void TestOutsideTextPaths::shownAndStoredAsTyped()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    text.replace(probeMark, m_probe);
    shown.replace(probeMark, m_probe);
    probeReads();

    if (path == QLatin1String("note text")) {
        QCOMPARE(noteToPlainText(text), shown);
        QCOMPARE(noteToHtml(text), plainTextToHtml(shown));
    } else if (path == QLatin1String("export cell")) {
        DataFile scan;
        scan.setComments(text);
        auto *file = new TableFile;
        QSharedPointer<BaseOutFile> out(file);
        scan.exportFullScan(out, { &scan }, false, false, false, QString(), false, false, false, false, false,
                            false, false, false);
        QCOMPARE(file->table.at(2, 2).toString(), QString(shown).remove(QLatin1Char('\n')));
    } else if (path == QLatin1String("tracker tooltip")) {
        QCOMPARE(viaTracker(text), shown);
    } else if (path == QLatin1String("note editor")) {
        QString stored;
        QString storedAfterTyping;
        QCOMPARE(viaNoteEditor(text, stored, storedAfterTyping), shown);
        // Saved untouched, a plain note is stored exactly as it came; the editor's own note
        // keeps its text.
        if (isEditorNote(text))
            QCOMPARE(noteToPlainText(stored), shown);
        else
            QCOMPARE(stored, text);
        QCOMPARE(noteToPlainText(storedAfterTyping), shown + QStringLiteral(" ok"));
    } else if (path == QLatin1String("card title")) {
        CardWidget card;
        card.setTitle(text);
        card.resize(300, 200);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        card.grab();
        QLabel *title = card.findChildren<QLabel *>().value(0);
        QVERIFY(title);
        QCOMPARE(shownText(title->text(), title->textFormat()), shown);
        QCOMPARE(card.title(), text);
    } else if (path == QLatin1String("script window message")
               || path == QLatin1String("print preview message")) {
        const QString name = m_home.filePath(text + QStringLiteral("/out.pdf"));
        const QString message = viaMessageBox(path, name);
        QVERIFY2(message.contains(QDir::toNativeSeparators(name)), qPrintable(message));
    } else if (path == QLatin1String("finger window chip id")) {
        QCOMPARE(viaFingerWindow(text), shown);
    } else if (path == QLatin1String("scan kind tooltip")
               || path == QLatin1String("renamed scan kind tooltip")) {
        const QString tip = viaKindFilter(text, path.startsWith(QLatin1String("renamed")));
        QCOMPARE(shownText(tip, Qt::AutoText), shown);
    } else if (path == QLatin1String("cut button tooltip")) {
        QToolButton button;
        button.setText(text);
        button.setToolButtonStyle(Qt::ToolButtonTextOnly);
        ButtonTextElider::install(&button);
        button.setMinimumWidth(0);
        button.setFixedWidth(40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(ButtonTextElider::shownText(&button) != text);
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&button, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(shownText(QToolTip::text(), Qt::AutoText), shown);
        QToolTip::hideText();
    } else if (path == QLatin1String("feed title")) {
        FeedModel model;
        model.loadFromString(rssWithTitle(text));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), shown);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such path: ") + path));
    }
    QCOMPARE(probeReads(), 0);
}

QString TestOutsideTextPaths::viaTracker(const QString &note)
{
    const qint64 card = m_server.addCard(QStringLiteral("Tracked %1").arg(QTest::currentDataTag()));
    StoredScan scan;
    scan.card = card;
    scan.kind = 2;
    scan.dt = QDateTime(QDate(2024, 2, 1), QTime(10, 0)).toSecsSinceEpoch();
    scan.comments = note;
    ScanNode root(QStringLiteral("lumetra"));
    root.child(QStringLiteral("params"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Energy"), 40.0);
    root.child(QStringLiteral("params"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Stress"), 2.0);
    scan.result = root.toXml();
    if (card <= 0)
        return QStringLiteral("card not made (%1)").arg(card);
    if (m_server.insertScan(scan) <= 0)
        return QStringLiteral("scan not stored");
    TrackerWidget tracker;
    tracker.setCardId(int(card));
    tracker.model()->setDateRange(QDate(2024, 2, 1), QDate(2024, 2, 1));
    if (!QTest::qWaitFor([&tracker] { return !tracker.model()->loading(); }, 30000))
        return QStringLiteral("not loaded");
    const PlotMultiPointsValue &point = tracker.series()->points().at(10);
    if (point.values.size() != 1)
        return QStringLiteral("%1 values").arg(point.values.size());
    const PlotValue value = point.values.first();
    const QString tip = tracker.hoverText(value);
    // Shown as a user sees it: the plot's hover puts the text into a tooltip.
    tracker.show();
    emit tracker.plot()->hoverPoint(value, tracker.series());
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 30000))
        return QStringLiteral("no tooltip");
    if (QToolTip::text() != tip)
        return QStringLiteral("another tooltip: ") + QToolTip::text();
    emit tracker.plot()->hoverPoint(PlotValue(), nullptr);
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 30000))
        return QStringLiteral("the tooltip stays");
    const QString text = shownText(tip, Qt::AutoText);
    const QString after = QStringLiteral(": 40.00\n\n");
    const int at = text.indexOf(after);
    return at < 0 ? QStringLiteral("no note in: ") + text : text.mid(at + after.size()).trimmed();
}

QString TestOutsideTextPaths::viaKindFilter(const QString &name, bool renamed)
{
    const auto nameFullScan = [](const QString &fullScanName) {
        UserData::instance()->load(QJsonObject {
            { QStringLiteral("functions"),
              QJsonObject { { QStringLiteral("scan"),
                              QJsonObject { { QStringLiteral("full_scan_name"), fullScanName } } } } } });
        ExpTypesModel::instance()->loadItems();
    };
    nameFullScan(renamed ? QStringLiteral("Full") : name);
    ExpListModel model;
    auto *view = new JSONTableView(&model);
    auto *table = new JSONTableWidget(&model, view);
    ExpListContainer container(&model, view, table);
    if (renamed)
        nameFullScan(name);
    QString tip = QStringLiteral("no full-scan entry");
    const QList<QAction *> actions = container.findChildren<QAction *>();
    for (const QAction *action : actions)
        if (action->data() == QVariant(int(ExperimentTypes::FULL_SCAN)) && action->text() == name)
            tip = action->toolTip();
    UserData::instance()->reset();
    ExpTypesModel::instance()->loadItems();
    return tip;
}

QString TestOutsideTextPaths::viaNoteEditor(const QString &note, QString &stored, QString &storedAfterTyping)
{
    const qint64 card = m_server.addCard(QStringLiteral("Editor %1").arg(QTest::currentDataTag()));
    StoredScan scan;
    scan.card = card;
    scan.dt = qint64(1700000000);
    scan.comments = note;
    if (card <= 0)
        return QStringLiteral("card not made (%1)").arg(card);
    if (m_server.insertScan(scan) <= 0)
        return QStringLiteral("scan not stored");
    ExpListModel model;
    model.setNumLines(20);
    model.setCardId(int(card));
    auto *view = new JSONTableView(&model);
    auto *table = new JSONTableWidget(&model, view);
    ExpListContainer container(&model, view, table);
    const auto settled = [&model] { return !model.isBusy() && model.queuedCount() == 0; };
    if (!QTest::qWaitFor(settled, 30000) || model.rowCount() != 1)
        return QStringLiteral("not loaded");
    container.resize(500, 400);
    container.show();
    if (!QTest::qWaitForWindowExposed(&container))
        return QStringLiteral("not shown");
    view->setCurrentIndex(model.index(0, 0));
    auto *edit = container.commentEditor()->findChild<QTextEdit *>(QStringLiteral("textEdit"));
    if (!edit)
        return QStringLiteral("no editor");
    container.grab();
    const QString shown = edit->toPlainText();

    RequestLog &requests = m_server.server().core().requests();
    const auto lastSaved = [&requests] {
        const auto calls = requests.calls(QStringLiteral("exp_editExp"));
        return calls.isEmpty() ? QStringLiteral("nothing saved")
                               : calls.last().value(QStringLiteral("comments")).toString();
    };
    requests.clear();
    QTest::mouseClick(container.saveButton(), Qt::LeftButton);
    if (!QTest::qWaitFor(settled, 30000))
        return QStringLiteral("not saved");
    stored = lastSaved();

    // The user adds a word at the end and saves again.
    view->setCurrentIndex(model.index(0, 0));
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral(" ok"));
    container.grab();
    requests.clear();
    QTest::mouseClick(container.saveButton(), Qt::LeftButton);
    if (!QTest::qWaitFor(settled, 30000))
        return QStringLiteral("not saved again");
    storedAfterTyping = lastSaved();
    return shown;
}

QString TestOutsideTextPaths::viaMessageBox(const QString &path, const QString &name)
{
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    dialogs->answerFile(name);
    if (path == QLatin1String("script window message")) {
        AppConfig::instance()->setValue(QStringLiteral("calcscript/filename"), QString());
        CalcScriptWindow window(QStringList {});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.findChild<QAction *>(QStringLiteral("actionSaveAs"))->trigger();
    } else {
        QPrinter printer(QPrinter::ScreenResolution);
        CustomPrintPreviewDialog dialog(&printer);
        dialog.exportToPDF();
    }
    if (dialogs->messageRequests.size() != 1)
        return QStringLiteral("%1 messages").arg(dialogs->messageRequests.size());
    // What a message box shows for that text.
    return shownText(dialogs->messageRequests.first().text, Qt::AutoText);
}

QString TestOutsideTextPaths::viaFingerWindow(const QString &chipId)
{
    // A finger record as a scan file holds it: a device of a known type with this chip id.
    KVXNode fingers;
    KVXNode *device = fingers.appendChild(QStringLiteral("finger"))->appendChild(QStringLiteral("device"));
    device->appendValue(QStringLiteral("type"), QStringLiteral("LUMETRA3"));
    device->appendValue(QStringLiteral("chipid"), QStringLiteral("%cid%") + chipId);
    device->appendValue(QStringLiteral("gain"), 3);
    FingerParam record;
    if (!record.load(&fingers, QStringLiteral("finger"), false))
        return QStringLiteral("not loaded");
    ViewFingerWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.loadParams(&record, false);
    window.resize(900, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringLiteral("not shown");
    window.actionDevice()->trigger();
    auto *label = window.findChild<QLabel *>(QStringLiteral("ChipIDLabel"));
    if (!label)
        return QStringLiteral("no label");
    // Laid out and painted as on screen.
    label->sizeHint();
    window.grab();
    return shownText(label->text(), label->textFormat());
}

QTEST_MAIN(TestOutsideTextPaths)
#include "tst_outsidetextpaths.moc"
