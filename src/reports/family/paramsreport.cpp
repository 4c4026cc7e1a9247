/*
 * Builds one HTML string of six headed tables from the scans being compared and hands it to the
 * template as PARAMSLIST, with the joined scan labels as FULLTITLE. Each table is filled by a
 * DataFile function and turned into HTML with a callback that sees its cells. Five tables use a
 * callback that only escapes text; the organ table uses one that also colours cells and carries
 * state from cell to cell.
 */
#include "paramsreport.h"

#include "datatable.h"
#include "drawingutils.h"
#include "energybasereport.h"

#include <QCoreApplication>

namespace {

// Strings passed here need QT_TRANSLATE_NOOP with the same context, because the translation tools
// can't extract text from a variable.
QString paramsTr(const char *text)
{
    return QCoreApplication::translate("ParamsReport", text);
}

bool isNumericCell(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
        || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
}

// Scan-file names in the tables are shown as text, never as markup.
void escapeTextCell(int, int, QString &, QVariant &value)
{
    if (!isNumericCell(value) && value.isValid())
        value = value.toString().toHtmlEscaped();
}

} // namespace

ParamsReport::ParamsReport(bool centres, QObject *parent)
    : Report(parent)
    , m_centres(centres)
{
    setSettingsName(QStringLiteral("paramsreport"));
    setTemplateName("params.html");
}

// Depends on the cell order, since the state remembers what was seen earlier in the row. For a row
// with "", "", "" in columns 0 to 2, rowLabelled is still false at column 2, so the cells after it
// count as balance. With "", "Liver", "" the name sets rowLabelled and the energy block goes on.
void ParamsReport::energyBalanceCellProcessFunction(OrganColouring &state, int row, int column,
                                                    QString &attributes, QVariant &value)
{
    if (!isNumericCell(value) && value.isValid())
        value = value.toString().toHtmlEscaped();
    if (row != state.row) {
        state.row = row;
        state.rowLabelled = false;
    }
    const bool empty = value.toString().trimmed().isEmpty();
    // The separator is the row without a system or organ name: a scan without an organ the
    // other scans have leaves an empty value beside that organ's name, not a separator.
    if (column < 2 && !empty)
        state.rowLabelled = true;
    if (!state.singleScan && column == 2 && empty && !state.rowLabelled)
        state.onEnergyCells = false;
    // The header row, the two name columns and text cells stay uncoloured, but only after they
    // have updated the state above.
    if (row == 0 || column < 2 || !isNumericCell(value))
        return;
    const bool energy = state.singleScan ? column == 2 : state.onEnergyCells;
    const QColor color = energy ? getEnergyColor(value.toDouble()) : getBalanceColor(value.toDouble());
    attributes += QStringLiteral(" bgcolor=\"%1\"").arg(color.name());
}

void ParamsReport::prepareReport()
{
    Report::prepareReport();
    // A report given a single file instead of a list is treated as a list of one. The loop below
    // dereferences each entry, so the list must hold no null pointers.
    const DataFileList files = dataFileList().isEmpty() ? DataFileList { dataFile() } : dataFileList();
    QStringList titles;
    for (const DataFile *file : files)
        titles.append(file->defaultSaveFileName(QString(), QString()).toHtmlEscaped());
    setReportValue(QStringLiteral("FULLTITLE"), titles.join(QLatin1Char(',')));

    const QString attributes = EnergyBaseReport::tableAttributes();
    QString html;
    // The first section finds html empty and gets no page break; each later one starts a new page.
    // The table is appended after arg(), so percent signs in its cells are not taken for
    // placeholders.
    auto section = [&html](const QString &heading, const QString &table) {
        html += QStringLiteral("<p align=\"center\" class=\"subhead%1\">%2</p>")
                    .arg(html.isEmpty() ? QString() : QStringLiteral(" pagebreak"), heading)
            + table;
    };
    {
        DataTable table(0, 0);
        DataFile::createParamsTable(files, table, false);
        section(paramsTr(QT_TRANSLATE_NOOP("ParamsReport", "Parameters")),
                table.saveToHTML(attributes, &escapeTextCell));
    }
    {
        // This heading comes from a report value that the base prepareReport() does not set, so it
        // must be set before content() builds the report.
        const QString heading = reportValue(QStringLiteral("CHAKRASHEADER")).toString();
        DataTable table(0, 0);
        DataFile::createChakraTable(files, table, false, heading, m_centres);
        section(heading, table.saveToHTML(attributes, &escapeTextCell));
    }
    {
        DataTable table(0, 0);
        DataFile::createDoshasTable(files, table, false);
        section(paramsTr(QT_TRANSLATE_NOOP("ParamsReport", "Doshas")),
                table.saveToHTML(attributes, &escapeTextCell));
    }
    {
        DataTable table(0, 0);
        DataFile::createYinYangTable(files, table, false);
        section(paramsTr(QT_TRANSLATE_NOOP("ParamsReport", "Yin Yang")),
                table.saveToHTML(attributes, &escapeTextCell));
    }
    {
        DataTable table(0, 0);
        DataFile::createOrgansTable(files, table, false);
        // A fresh state for each table: onEnergyCells is never switched back on, so a reused one
        // would begin in the balance colours.
        OrganColouring state;
        state.singleScan = files.size() == 1;
        section(paramsTr(QT_TRANSLATE_NOOP("ParamsReport", "Organs and systems")),
                table.saveToHTMLWith(
                    attributes, [&state](int row, int column, QString &cellAttributes, QVariant &value) {
                        energyBalanceCellProcessFunction(state, row, column, cellAttributes, value);
                    }));
    }
    {
        DataTable table(0, 0);
        DataFile::createFingersTable(files, table, false, {}, {});
        section(paramsTr(QT_TRANSLATE_NOOP("ParamsReport", "Fingers and sectors")),
                table.saveToHTML(attributes, &escapeTextCell));
    }
    setReportValue(QStringLiteral("PARAMSLIST"), html);
}
