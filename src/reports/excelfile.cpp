/*
 * Collects values in a hash keyed by row and column while a cursor, moved only by incCol() and
 * incRow(), says where the next one goes. Nothing reaches the disk before finish(), which sorts
 * each value into number, boolean or text, writes the workbook through the xlsxwriter library to a
 * temporary file and renames that over the target. open() has to come before finish().
 */
#include "excelfile.h"

#include "debuglogger.h"
#include "xlsxwriterlibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

// Sheet limits, counted from 1 like the cursor. store() drops cells beyond them, and classify()
// cuts longer texts, since the library answers an oversized string with an error that would fail
// the whole export.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr int kMaxStringLength = 32767;

bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// How a stored value goes into the sheet: a finite number, a boolean, or a string.
struct SheetCell
{
    enum Kind
    {
        Number,
        Boolean,
        Text
    } kind
        = Text;
    double number = 0;
    QString text;
};

// Booleans, numbers and dates are settled by their type before other text is tried as a number.
// The text is filled for numbers too, because finish() measures it for the column width.
SheetCell classify(const QVariant &value)
{
    SheetCell cell;
    const int type = value.userType();
    if (type == QMetaType::Bool) {
        cell.kind = SheetCell::Boolean;
        cell.number = value.toBool() ? 1 : 0;
        cell.text = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return cell;
    }
    if (isNumberType(type)) {
        const double d = value.toDouble();
        if (std::isfinite(d)) {
            cell.kind = SheetCell::Number;
            cell.number = d;
            // Fifteen digits keep binary noise out of the width: 0.1 + 0.2 measures as "0.3",
            // three characters, while the cell gets the full double.
            cell.text = QString::number(d, 'g', 15);
            return cell;
        }
        cell.text = value.toString();
        return cell;
    }
    if (type == QMetaType::QDateTime) {
        cell.text = value.toDateTime().toString(Qt::ISODate);
        return cell;
    }
    if (type == QMetaType::QDate) {
        cell.text = value.toDate().toString(Qt::ISODate);
        return cell;
    }
    cell.text = value.toString();
    bool ok = false;
    const double d = cell.text.toDouble(&ok);
    if (ok && std::isfinite(d)) {
        cell.kind = SheetCell::Number;
        cell.number = d;
        return cell;
    }
    if (cell.text.size() > kMaxStringLength)
        cell.text.truncate(kMaxStringLength);
    return cell;
}

} // namespace

ExcelFile::ExcelFile(QObject *parent)
    : BaseOutFile(parent)
{
}

ExcelFile::~ExcelFile()
{
    // In a destructor this call runs this class's own finish(). A finish() already called is not
    // repeated, so its failure is not logged here.
    if (m_isOpen && !m_finished && !finish())
        DebugLogger::instance()->write(QStringLiteral("Table export failed: %1: %2")
                                           .arg(QFileInfo(m_fileName).fileName(), m_errorString));
}

// Only notes the path, so one that cannot be written shows up in finish().
bool ExcelFile::open(const QString &fileName)
{
    m_fileName = fileName;
    m_isOpen = true;
    m_finished = false;
    m_errorString.clear();
    return true;
}

// Writes at the cursor without moving it: a second value replaces the first, and an invalid
// variant empties the cell.
void ExcelFile::store(const QVariant &value)
{
    if (m_row > kMaxRows || m_column > kMaxColumns)
        return;
    const QPair<int, int> key(m_row, m_column);
    if (!value.isValid())
        m_cells.remove(key);
    else
        m_cells.insert(key, value);
}

ExcelFile &ExcelFile::operator<<(int value)
{
    store(value);
    return *this;
}

ExcelFile &ExcelFile::operator<<(double value)
{
    store(value);
    return *this;
}

ExcelFile &ExcelFile::operator<<(QChar)
{
    // A single character leaves the cell as it was.
    return *this;
}

ExcelFile &ExcelFile::operator<<(const QString &value)
{
    store(value);
    return *this;
}

ExcelFile &ExcelFile::operator<<(const QVariant &value)
{
    if (value.userType() == QMetaType::QChar)
        return *this;
    store(value);
    return *this;
}

ExcelFile &ExcelFile::incCol(unsigned short count)
{
    m_column += count;
    return *this;
}

ExcelFile &ExcelFile::incRow(unsigned short count)
{
    m_row += count;
    m_column = 1;
    return *this;
}

// Ten characters give 10 * 1.1 + 2 = 13; four give 6.4 and are raised to the default width; 300
// give 332 and are cut to 255.
double ExcelFile::columnWidth(int longestText)
{
    if (longestText <= 0)
        return LXW_DEF_COL_WIDTH;
    return qBound(double(LXW_DEF_COL_WIDTH), longestText * 1.1 + 2.0, 255.0);
}

bool ExcelFile::finish()
{
    if (m_finished)
        return m_result;
    // Set before any work, so a later call returns this attempt's result instead of writing again;
    // open() resets it.
    m_finished = true;
    m_result = false;
    if (!m_isOpen) {
        m_errorString = QStringLiteral("The file is not open");
        return false;
    }

    // The workbook goes to a temporary file beside the target, which replaces the target only
    // when it was written completely.
    const QFileInfo target(m_fileName);
    // The directory is the target's own because rename() cannot move a file between file systems.
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".xlsx-XXXXXX")));
    if (!temp.open()) {
        m_errorString = temp.errorString();
        return false;
    }
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    // Closing keeps the file and its name for the library to write to; the object still deletes it
    // on an early return.
    temp.close();

    const XlsxWriterLibrary *xlsx = XlsxWriterLibrary::get();
    if (!xlsx) {
        m_errorString = XlsxWriterLibrary::errorString();
        return false;
    }
    lxw_workbook *workbook = xlsx->workbookNew(tempName.constData());
    if (!workbook) {
        m_errorString = QStringLiteral("The workbook could not be created");
        return false;
    }
    lxw_worksheet *sheet = xlsx->addWorksheet(workbook, nullptr);
    QHash<int, int> longest;
    lxw_error error = LXW_NO_ERROR;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd() && error == LXW_NO_ERROR; ++it) {
        const lxw_row_t row = lxw_row_t(it.key().first - 1);
        const lxw_col_t col = lxw_col_t(it.key().second - 1);
        const SheetCell cell = classify(it.value());
        switch (cell.kind) {
        case SheetCell::Number:
            error = xlsx->writeNumber(sheet, row, col, cell.number, nullptr);
            break;
        case SheetCell::Boolean:
            error = xlsx->writeBoolean(sheet, row, col, int(cell.number), nullptr);
            break;
        case SheetCell::Text:
            error = xlsx->writeString(sheet, row, col, cell.text.toUtf8().constData(), nullptr);
            break;
        }
        int &width = longest[it.key().second];
        width = qMax(width, int(cell.text.size()));
    }
    for (int c = 1; c <= qMin(m_column, kMaxColumns) && error == LXW_NO_ERROR; ++c)
        xlsx->setColumn(sheet, lxw_col_t(c - 1), lxw_col_t(c - 1), columnWidth(longest.value(c)), nullptr);

    // Called even after a failed cell, because closing also frees the workbook; the first error is
    // the one reported.
    const lxw_error closeError = xlsx->workbookClose(workbook);
    if (error == LXW_NO_ERROR)
        error = closeError;
    if (error != LXW_NO_ERROR) {
        m_errorString = QString::fromUtf8(xlsx->errorText(error));
        QFile::remove(temp.fileName());
        return false;
    }
    // From here on the object no longer deletes the file, so a failed rename() has to remove it by
    // hand. A temporary file starts out accessible to its owner alone, hence the wider permissions
    // before it takes its final name.
    temp.setAutoRemove(false);
    QFile::setPermissions(temp.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces an earlier export in one step: at no moment is neither file there, and a
    // failure leaves the earlier export as it was.
    if (std::rename(tempName.constData(), QFile::encodeName(m_fileName).constData()) != 0) {
        m_errorString = QStringLiteral("The file could not be written");
        QFile::remove(temp.fileName());
        return false;
    }
    m_result = true;
    return true;
}
