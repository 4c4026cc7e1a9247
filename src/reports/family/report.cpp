/*
 * Turns a template, named values and pictures into HTML and lays that out as a PDF or as page
 * images. content() lets prepareReport() compute the values, fills the markers, removes the blocks
 * of cleared flags, applies the module selection and caches the result. Both outputs go through
 * prepareAndPrintDocument(), which builds a text document from content(), fits it to the page and
 * prints it on the given device. The values live in the object's dynamic properties, so
 * subclasses, callers and the template share one set of names.
 */
#include "report.h"

#include "debuglogger.h"
#include "drawingutils.h"
#include "imagepageddevice.h"
#include "lumetraresources.h"
#include "reportdocument.h"
#include "reportprinter.h"
#include "reporttext.h"
#include "resourcefreedocument.h"
#include "userdata.h"
#include "utils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initReportResourceFiles()
{
    // Registers resources explicitly, which Qt needs when they are linked in from a static
    // library.
    Q_INIT_RESOURCE(reporttemplates);
    Q_INIT_RESOURCE(reportpictures);
}

namespace {

// The templates also name the program's own pictures (logo, chakra symbols, icons).
void initReportResources()
{
    // The static initialiser runs once per process, however many reports are created.
    static const bool done = (lumetraInitResources(), initReportResourceFiles(), true);
    Q_UNUSED(done)
}

} // namespace

Report::Report(QObject *parent)
    : QObject(parent)
{
    initReportResources();
}

// Copies the name, birthday and creation time out of the file, so later changes to the file reach
// these fields only when it is set again. The report keeps the pointer without owning it; the file
// must stay alive while the report uses it.
void Report::setDataFile(DataFile *file)
{
    Q_ASSERT(file);
    if (!file)
        return;
    m_dataFile = file;
    m_personName = file->userName();
    m_birthday = file->userBirthday();
    m_timeStamp = file->created().toLocalTime();
    m_prepared = false;
    emit dataFileChanged();
}

// The first scan also becomes the single data file and so supplies the name, birthday and time. An
// empty list leaves the current data file in place.
void Report::setDataFileList(const DataFileList &list)
{
    m_dataFileList = list;
    if (!list.isEmpty() && list.first())
        setDataFile(list.first());
    emit dataFileListChanged();
}

QStringList Report::templateBaseNames()
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Report names", "energy_full.html"),
        QT_TRANSLATE_NOOP("Report names", "energy_compare.html"),
        QT_TRANSLATE_NOOP("Report names", "params.html"),
        QT_TRANSLATE_NOOP("Report names", "vantra_energy_full.html"),
        QT_TRANSLATE_NOOP("Report names", "vantra_compare.html"),
        QT_TRANSLATE_NOOP("Report names", "vantra_report.html"),
        QT_TRANSLATE_NOOP("Report names", "nutri_report.html"),
    };
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

void Report::setTemplateName(const char *name)
{
    const QString base = QString::fromUtf8(name);
    // translate() returns the source text when there is no entry, so the base name then loads
    // directly.
    m_templateName = QCoreApplication::translate("Report names", name);
    if (m_templateName.isEmpty())
        m_templateName = base;
    QFile file(QStringLiteral(":/reports/reports/") + m_templateName);
    if (!file.exists() && m_templateName != base) {
        // A translation naming a variant the program does not carry falls back to the base.
        m_templateName = base;
        file.setFileName(QStringLiteral(":/reports/reports/") + base);
    }
    m_templateText = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    m_prepared = false;
}

void Report::setTemplateText(const QString &text)
{
    m_templateText = text;
    m_prepared = false;
}

QVariant Report::reportValue(const QString &name) const
{
    return property(name.toLatin1().constData());
}

void Report::setReportValue(const QString &name, const QVariant &value)
{
    // An invalid variant would delete the property; an unset value must still be "set".
    setProperty(name.toLatin1().constData(), value.isValid() ? value : QVariant(QString()));
}

bool Report::reportFlag(const QString &name) const
{
    return reportValue(name).toString() == QLatin1String("1");
}

// A cleared flag is stored as empty text, not removed: "<!--ifdef[%X%]-->" then becomes
// "<!--ifdef-->", which removeFalseBlocks() matches, while a set flag gives "<!--ifdef1-->" and
// its block stays. A flag that was never set leaves its marker unreplaced, so its block stays too;
// flags that are off must be set to false explicitly.
void Report::setReportFlag(const QString &name, bool value)
{
    setReportValue(name, value ? QStringLiteral("1") : QString());
}

// Pictures are keyed by URL, so adding a second one under the same name replaces the first.
void Report::addImage(const QString &name, const QImage &img)
{
    m_resources.insert(QUrl(name, QUrl::TolerantMode), img);
}

void Report::addPixmap(const QString &name, const QPixmap &pix)
{
    m_resources.insert(QUrl(name, QUrl::TolerantMode), pix);
}

void Report::addImageResources(const QMap<QUrl, QVariant> &reslist)
{
    for (auto it = reslist.cbegin(); it != reslist.cend(); ++it)
        m_resources.insert(it.key(), it.value());
}

// A file that can't be read still adds an entry, holding a null image.
void Report::addImageFromFile(const QString &name, const QString &fileName)
{
    addImage(name, QImage(fileName));
}

void Report::setActiveModules(const QStringList &ids)
{
    m_activeModules = ids;
    m_modulesChosen = !ids.isEmpty();
}

// Filters both lists without reordering them: modules a, b, c kept with the ids c, a become a, c.
// m_modulesChosen is left alone, so a selection that loses all its modules still counts as a
// selection.
void Report::keepModules(const QStringList &ids)
{
    QList<ReportItem> kept;
    for (const ReportItem &item : qAsConst(m_modules))
        if (ids.contains(item.id))
            kept.append(item);
    m_modules = kept;
    QStringList active;
    for (const QString &id : qAsConst(m_activeModules))
        if (ids.contains(id))
            active.append(id);
    m_activeModules = active;
}

void Report::addModule(const QString &title, const QString &id, const QString &iconPath)
{
    m_modules.append(ReportItem { title, id, QIcon(iconPath) });
}

// Sets the values common to all reports. The reports built on this class call it first and then
// add their own.
void Report::prepareReport()
{
    setReportValue(QStringLiteral("CREATED"), m_timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    setReportValue(QStringLiteral("CREATEDDATE"), m_timeStamp.date().toString(QStringLiteral("yyyy-MM-dd")));
    setReportValue(QStringLiteral("NAME"), m_personName.toHtmlEscaped());
    setReportValue(QStringLiteral("BIRTHDAY"),
                   m_birthday.isValid() ? m_birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    UserData *user = UserData::instance();
    setReportValue(
        QStringLiteral("SITEURL"),
        user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site")).toHtmlEscaped());
    setReportValue(
        QStringLiteral("SITEURLNAME"),
        user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name")).toHtmlEscaped());
}

QString Report::substituteMarkers(const QString &text, const QVector<QPair<QString, QString>> &values)
{
    // One marker after the other, in the order the values were first set: a value that holds the
    // marker of a later value is filled in when that marker's turn comes.
    QString out = text;
    // Only "%1" is a placeholder for arg(); the other percent signs stay, so NAME gives
    // "[%NAME%]".
    const QString markerPattern = QStringLiteral("[%%1%]");
    for (const auto &value : values)
        out.replace(markerPattern.arg(value.first), value.second, Qt::CaseSensitive);
    return out;
}

// The match is non-greedy and ends at the first "<!--endif-->", so conditional blocks must not be
// nested. The dot has to match line breaks because blocks span several lines.
QString Report::removeFalseBlocks(const QString &text)
{
    static const QRegularExpression block(QStringLiteral("<!--ifdef-->.*?<!--endif-->"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    out.remove(block);
    return out;
}

// Rebuilds the module section in the order of ids. With blocks a, b, c and ids c, a the result
// holds c, then a; an id without a block adds nothing, and text between blocks is dropped. Without
// both marks in the right order the text comes back unchanged.
QString Report::selectModules(const QString &text, const QStringList &ids)
{
    const QString startMark = QStringLiteral("<!--modules-->");
    const QString endMark = QStringLiteral("<!--modulesend-->");
    const int start = text.indexOf(startMark);
    const int end = text.indexOf(endMark);
    if (start < 0 || end < 0 || start >= end)
        return text;
    // The end mark's id is not compared with the start mark's, so a module block must not contain
    // another. Tags match in any case, but the lookup by id is case-sensitive.
    static const QRegularExpression moduleBlock(
        QStringLiteral("<!--module_(\\w+)-->.*?<!--module_\\w+_end-->"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, QString> blocks;
    auto it = moduleBlock.globalMatch(text, start);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        blocks.insert(m.captured(1), m.captured(0));
    }
    QString middle;
    for (const QString &id : ids)
        middle += blocks.value(id);
    return text.left(start) + middle + text.mid(end);
}

// The order matters. prepareReport() runs first because it sets properties and may drop active
// modules; markers are filled before blocks are removed because a flag's value decides whether its
// block matches. Without a data file the template is filled from the values set so far.
QString Report::content()
{
    if (m_prepared)
        return m_content;
    if (m_dataFile)
        prepareReport();
    QVector<QPair<QString, QString>> values;
    const QList<QByteArray> names = dynamicPropertyNames();
    values.reserve(names.size());
    for (const QByteArray &name : names)
        values.append({ QString::fromLatin1(name), property(name.constData()).toString() });
    QString text = removeFalseBlocks(substituteMarkers(m_templateText, values));
    if (m_modulesChosen)
        text = selectModules(text, m_activeModules);
    m_content = text;
    m_prepared = true;
    return m_content;
}

// Needed after changing values, flags or active modules once content() has run, since their
// setters don't invalidate the cached text. Values, pictures and modules are kept.
void Report::reset()
{
    m_prepared = false;
    m_content.clear();
}

// The pictures are handed over before setHtml(), so the document has them when the markup names
// them. The caller owns the result.
QTextDocument *Report::createDocument()
{
    auto *document = new ReportDocument(m_resources);
    document->setHtml(content());
    ReportText::prepare(document);
    return document;
}

void Report::prepareAndPrintDocument(QPagedPaintDevice &device)
{
    ReportPrinter printer(m_settingsName, this);
    // The device gets no margins of its own because the document already carries them in its root
    // frame; otherwise they would count twice.
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    device.setPageLayout(QPageLayout(QPageSize(printer.getPageFormat()), QPageLayout::Portrait, QMarginsF()));
    std::unique_ptr<QTextDocument> document(createPageDocument(printer));
    printer.print(&device, document.get(), 0, 0, 0, 1, false);
}

// The margins come first because the usable width is read from the root frame: a page 794 px wide
// with side margins of 38 px leaves 718 px. Element sizes are corrected before the three fitting
// steps, which work with that width.
QTextDocument *Report::createPageDocument(ReportPrinter &printer)
{
    QTextDocument *document = createDocument();
    printer.updateDocumentMargins(document, printer.getPxPageSize());
    correctDocumentElementSizes(document, defaultDpi(false), defaultDpi(true), true);
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const qreal width = document->pageSize().width() - root.leftMargin() - root.rightMargin();
    ReportText::limitToWidth(document, width);
    ReportText::fitTablesToWidth(document, width);
    ReportText::breakOverlongWords(document, width);
    return document;
}

QByteArray Report::saveToPDF(int resolution)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    {
        // The writer lives in its own scope so that it is finished with the buffer before the
        // buffer is closed.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lumetra"));
        writer.setResolution(resolution);
        // The values are HTML for the template; the PDF's title is plain text.
        const QString title = reportValue(QStringLiteral("NAME")).toString() + QStringLiteral(" - ")
            + reportValue(QStringLiteral("CREATED")).toString();
        // Parsed without loading what the markup names: a picture in a name is never read.
        writer.setTitle(ResourceFreeDocument::htmlToPlainText(title));
        prepareAndPrintDocument(writer);
    }
    buffer.close();
    return bytes;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed or
// short write leaves an existing file untouched. An empty PDF stops the chain before the file is
// opened.
bool Report::saveToPDF(const QString &fileName, int resolution)
{
    const QByteArray bytes = saveToPDF(resolution);
    QSaveFile file(fileName);
    const bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.commit();
    if (!ok)
        DebugLogger::Helper() << "Report PDF not written:" << fileName << file.errorString();
    return ok;
}

// The resolution is set before printing and the pages are rendered after it. Each image is wrapped
// in a QVariant, in page order.
QVariantList Report::saveToImages(int resolution)
{
    QVariantList pages;
    ImagePagedDevice device;
    device.setResolution(resolution);
    prepareAndPrintDocument(device);
    const QList<QImage> images = device.renderPages();
    for (const QImage &image : images)
        pages.append(image);
    return pages;
}
