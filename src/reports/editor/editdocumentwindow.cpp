/*
 * Connects a form's toolbar to a paged text editor in both directions: actions change the format
 * at the cursor, and the editor's signals bring the buttons and combo boxes back in line with the
 * text. Saving and sharing both go through writePdf(), while printing sets up its own printer from
 * the same page format. The title given to loadHtml() supplies the file names, so it has to be set
 * before a report is saved or shared. The page options dialog works on copies of the editor's
 * settings, which are written back when it is accepted.
 */
#include "editdocumentwindow.h"

#include "alignmentactions.h"
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "dialogseam.h"
#include "downloadsource.h"
#include "exttextedit.h"
#include "outsidetext.h"
#include "pageelement.h"
#include "pageoptionsdialog.h"
#include "reporteditorresources.h"
#include "sharebutton.h"
#include "toolbarlook.h"
#include "ui_editdocumentwindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

namespace {

// The constructor and the destructor must use the same key, or the saved geometry would not be
// found again. For the settings name "abc" it is "abc/geometry_edit".
QString geometryKey(const QString &settingsName)
{
    return settingsName + QStringLiteral("/geometry_edit");
}

} // namespace

EditDocumentWindow::EditDocumentWindow(const QString &settingsName, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui_EditDocumentWindow>())
    , m_settingsName(settingsName)
{
    initReportEditorResources();
    setRTL(this);
    m_ui->setupUi(this);
    // Closing deletes the window, so it must be created with new, and a caller must not use its
    // pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps a right click on the toolbar from reaching the main window, whose standard menu could
    // hide the toolbar.
    m_ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    // The button gets a callback instead of finished data, so the PDF is made from the text as it
    // is when the content is asked for.
    m_shareButton = new ShareButton(m_ui->toolBar, [this](QString &name, QString &data, QString &type) {
        getDocumentShareContent(name, data, type);
    });
    m_ui->toolBar->insertWidget(m_ui->actionPrint, m_shareButton);

    m_editor = new ExtTextEdit(settingsName, this);
    // setDocument() does not take ownership. With the editor as parent, the document is deleted
    // together with it.
    m_editor->setDocument(new QTextDocument(m_editor));
    m_editor->setUsePageMode(true);
    m_ui->horizontalLayout->addWidget(m_editor);
    m_header = m_editor->pageElement(QStringLiteral("Header"));
    m_footer = m_editor->pageElement(QStringLiteral("Footer"));

    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &EditDocumentWindow::cursorPositionChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
            &EditDocumentWindow::currentCharFormatChanged);

    // Either button may be null if the toolbar has no widget for the action; showColorOnButton()
    // accepts that.
    m_fontColorButton = m_ui->toolBar->widgetForAction(m_ui->actionFont_color);
    m_backgroundButton = m_ui->toolBar->widgetForAction(m_ui->actionBackground);

    // Checked once here, so a printer installed while the window is open does not bring the action
    // back.
    m_ui->actionPrint->setVisible(!QPrinterInfo::availablePrinterNames().isEmpty());

    // An action group is exclusive by default: checking one alignment unchecks the others.
    auto *alignments = new QActionGroup(this);
    for (QAction *action : { m_ui->actionAlign_left, m_ui->actionAlign_center, m_ui->actionAlign_right,
                             m_ui->actionAlign_justify })
        alignments->addAction(action);

    connect(m_editor, &QTextEdit::undoAvailable, m_ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, m_ui->actionRedo, &QAction::setEnabled);
    connect(m_ui->actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(m_ui->actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    // The signals report changes only, so the starting state has to be set by hand.
    m_ui->actionUndo->setEnabled(m_editor->document()->isUndoAvailable());
    m_ui->actionRedo->setEnabled(m_editor->document()->isRedoAvailable());

    connect(m_ui->actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(m_ui->actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(m_ui->actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(m_ui->actionInsertImage, &QAction::triggered, m_editor, &ExtTextEdit::insertImage);
    connect(m_editor, &QTextEdit::copyAvailable, m_ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, m_ui->actionCopy, &QAction::setEnabled);
    // A new editor has no selection, and copyAvailable is emitted only when that changes.
    m_ui->actionCut->setEnabled(false);
    m_ui->actionCopy->setEnabled(false);

    // The clipboard belongs to the application and outlives the window. With this window as
    // receiver, the connection ends when the window is destroyed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditDocumentWindow::clipboardDataChanged);
    clipboardDataChanged();

    // The combo boxes are inserted directly before Bold one after the other, so the family comes
    // first and the size second.
    addSpacerToToolBar(m_ui->toolBar, m_ui->actionBold, 4);
    m_fontCombo = new QFontComboBox(m_ui->toolBar);
    m_ui->toolBar->insertWidget(m_ui->actionBold, m_fontCombo);
    // textActivated is emitted for a choice by the user, not for setCurrentIndex(). That lets
    // currentCharFormatChanged() update both combo boxes without writing the format back into the
    // text.
    connect(m_fontCombo, &QComboBox::textActivated, this, &EditDocumentWindow::textFamily);

    addSpacerToToolBar(m_ui->toolBar, m_ui->actionBold, 4);
    m_sizeCombo = new QComboBox(m_ui->toolBar);
    m_sizeCombo->setObjectName(QStringLiteral("comboSize"));
    // Editable, so that a size outside the standard list can be typed; textSize() checks what was
    // entered.
    m_sizeCombo->setEditable(true);
    m_sizeCombo->setMinimumWidth(m_sizeCombo->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40);
    m_ui->toolBar->insertWidget(m_ui->actionBold, m_sizeCombo);
    addSpacerToToolBar(m_ui->toolBar, m_ui->actionBold, 4);
    for (int size : QFontDatabase::standardSizes())
        m_sizeCombo->addItem(QString::number(size));
    connect(m_sizeCombo, &QComboBox::textActivated, this, &EditDocumentWindow::textSize);
    // When the size is not in the list, findText() returns -1 and the box is left empty.
    m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(QString::number(QApplication::font().pointSize())));
    // On a small screen the last actions (insert picture, page options) lie behind the extension
    // button: it must be seen.
    markToolBarOverflow(m_ui->toolBar);

    // On first use there is no saved value; restoreGeometry() rejects the empty array and the
    // default size stays.
    restoreGeometry(AppConfig::instance()->value(geometryKey(m_settingsName)).toByteArray());
}

// Closing leads here through the delete-on-close attribute, so this one place saves the geometry
// for a closed window as well as for one deleted directly.
EditDocumentWindow::~EditDocumentWindow()
{
    AppConfig::instance()->setValue(geometryKey(m_settingsName), saveGeometry());
}

void EditDocumentWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

// The title serves three purposes: it is passed to the editor, shown as the window title and kept
// for the names of saved and shared files.
void EditDocumentWindow::loadHtml(const QString &html, const QString &title)
{
    m_title = title;
    m_editor->loadHtml(html, title);
    setWindowTitle(title);
    // The delay gives the window time to reach its final size. With the window as context object,
    // the call is dropped if the window is closed within that second.
    QTimer::singleShot(1000, this, &EditDocumentWindow::onSingleTimer);
}

void EditDocumentWindow::addImageResources(const QMap<QUrl, QVariant> &resources)
{
    m_editor->addImageResources(resources);
}

void EditDocumentWindow::onSingleTimer()
{
    // A pixel wider lays the sheets out again for the size the window has settled on. A maximised
    // or full-screen window would leave that state on a resize; it has its size already, so the
    // editor is laid out for it directly.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_editor->updateDocument();
    else
        resize(width() + 1, height());
    // The new layout can move the scroll position, so the report is put back to its beginning.
    m_editor->verticalScrollBar()->setValue(0);
}

// Changes only the properties set in the given format, so making a mixed selection bold keeps its
// colours and sizes. Without a selection, the word under the cursor is taken.
void EditDocumentWindow::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    // textCursor() returns a copy. Selecting the word in it does not change the selection the user
    // sees.
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Also sets the format for text typed next, which matters when the cursor stands on no word.
    m_editor->mergeCurrentCharFormat(format);
}

void EditDocumentWindow::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::textSize(const QString &pointSize)
{
    // Text that is not a number gives 0 and is ignored below. The conversion expects a decimal
    // point in every locale: "10.5" is accepted, "10,5" is not.
    const double size = pointSize.toDouble();
    // A size the font system cannot use would be dropped silently by the format.
    if (size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::on_actionBold_triggered()
{
    QTextCharFormat format;
    // A checkable action has already changed its state when triggered is emitted, so isChecked()
    // is the state wanted now. Italic and underline rely on the same order.
    format.setFontWeight(m_ui->actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::on_actionItalic_triggered()
{
    QTextCharFormat format;
    format.setFontItalic(m_ui->actionItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::on_actionUnderline_triggered()
{
    QTextCharFormat format;
    format.setFontUnderline(m_ui->actionUnderline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

// Alignment belongs to paragraphs: it applies to the whole current one, or to each one the
// selection touches, however little of it is selected.
void EditDocumentWindow::on_actionAlign_left_triggered()
{
    m_editor->setAlignment(Qt::AlignLeft);
}

void EditDocumentWindow::on_actionAlign_center_triggered()
{
    m_editor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void EditDocumentWindow::on_actionAlign_right_triggered()
{
    m_editor->setAlignment(Qt::AlignRight);
}

void EditDocumentWindow::on_actionAlign_justify_triggered()
{
    m_editor->setAlignment(Qt::AlignJustify);
}

void EditDocumentWindow::on_actionFont_color_triggered()
{
    // Starts with the colour at the cursor. Cancelling leaves both the text and the button as they
    // were.
    QColorDialog dialog(m_editor->textColor(), this);
    dialog.setWindowTitle(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted || !dialog.currentColor().isValid())
        return;
    const QColor color = dialog.currentColor();
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormatOnWordOrSelection(format);
    // Colours the button directly instead of relying on the editor to report a format change.
    fontColorChanged(color);
}

void EditDocumentWindow::on_actionBackground_triggered()
{
    // Follows the same path as the font colour, with the background brush and the other button.
    QColorDialog dialog(m_editor->textBackgroundColor(), this);
    dialog.setWindowTitle(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted || !dialog.currentColor().isValid())
        return;
    const QColor color = dialog.currentColor();
    QTextCharFormat format;
    format.setBackground(color);
    mergeFormatOnWordOrSelection(format);
    fontBgColorChanged(color);
}

// Marks the button with a strip in the colour in use; pure red gives "border-bottom: 4px solid
// #ff0000". An invalid or fully transparent colour clears the style sheet, which is how "no
// colour" is shown.
void EditDocumentWindow::showColorOnButton(QWidget *button, const QColor &color)
{
    if (!button)
        return;
    if (color.isValid() && color.alpha() > 0)
        button->setStyleSheet(
            QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid %1;").arg(color.name()));
    else
        button->setStyleSheet(QString());
}

void EditDocumentWindow::fontColorChanged(const QColor &color)
{
    showColorOnButton(m_fontColorButton, color);
}

void EditDocumentWindow::fontBgColorChanged(const QColor &color)
{
    showColorOnButton(m_backgroundButton, color);
}

// Alignment is not part of the character format, so moving to another paragraph may change it
// without currentCharFormatChanged being emitted.
void EditDocumentWindow::cursorPositionChanged()
{
    checkAlignmentAction(m_editor->alignment(), m_ui->actionAlign_left, m_ui->actionAlign_center,
                         m_ui->actionAlign_right, m_ui->actionAlign_justify);
}

void EditDocumentWindow::currentCharFormatChanged(const QTextCharFormat &format)
{
    const QFont font = format.font();
    // QFontInfo gives the family really used for drawing, which differs from the requested one
    // when that font is not installed. A family not in the list clears the choice.
    m_fontCombo->setCurrentIndex(m_fontCombo->findText(QFontInfo(font).family()));
    // A font sized in pixels reports a point size of -1, which matches no entry, so the box is
    // emptied.
    m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(QString::number(font.pointSize())));
    m_ui->actionBold->setChecked(font.weight() >= 58);
    // Oblique counts as italic here.
    m_ui->actionItalic->setChecked(font.style() != QFont::StyleNormal);
    m_ui->actionUnderline->setChecked(font.underline());
    // Without a brush the text has no colour of its own. Transparent stands for that and makes
    // showColorOnButton() remove the strip.
    fontColorChanged(format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                : QColor(Qt::transparent));
    fontBgColorChanged(format.background().style() != Qt::NoBrush ? format.background().color()
                                                                  : QColor(Qt::transparent));
}

void EditDocumentWindow::clipboardDataChanged()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The data pointer is tested first because the clipboard may have none to offer.
    m_ui->actionPaste->setEnabled(data && data->hasText() && !data->text().isEmpty());
}

bool EditDocumentWindow::writePdf(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Full page puts the origin at the corner of the sheet instead of the printable area.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(m_editor->getPageFormat()));
    // The range 0 to 0 means all pages, as in on_actionPrint_triggered() when no range is chosen.
    // One copy is enough for a file, so collation plays no part.
    return m_editor->print(&printer, 0, 0, QPrinter::FirstPageFirst, 1, false);
}

void EditDocumentWindow::reportUnwritten(const QString &caption, const QString &path)
{
    DialogSeam::warning(
        this, caption,
        plainForAutoText(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path))));
}

void EditDocumentWindow::on_actionSave_triggered()
{
    QString path
        = getSaveFileName(this, tr("Save as PDF"), m_title + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one: "report" becomes "report.pdf". A suffix the user
    // typed is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!writePdf(path))
        reportUnwritten(tr("Save as PDF"), path);
}

// For three copies this gives 1 if the printer repeats the pages itself and 3 if not; without the
// distinction the first case would yield nine. A count below 1 is raised to 1.
int EditDocumentWindow::reportCopies(bool printerMakesCopies, int copyCount)
{
    return printerMakesCopies ? 1 : qMax(1, copyCount);
}

void EditDocumentWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(m_editor->getPageFormat()));
    printer.setPageMargins(m_editor->getPageMargins(), QPageLayout::Millimeter);

    // The dialog keeps a pointer to the printer. Declared after it, the dialog is destroyed first.
    auto dialog = std::make_unique<QPrintDialog>(&printer, this);
    dialog->setWindowTitle(tr("Print Document"));
    // Limits the page range to the pages that exist in the current layout.
    dialog->setMinMax(1, m_editor->getPageCount());
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (DialogSeam::exec(dialog.get()) != QDialog::Accepted)
        return;
    // Both stay 0 unless the user picked a page range, and the editor then prints the whole
    // document.
    int from = 0;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    if (!m_editor->print(&printer, from, to, printer.pageOrder(),
                         reportCopies(printer.supportsMultipleCopies(), printer.copyCount()),
                         printer.collateCopies())) {
        DialogSeam::warning(this, tr("Print Document"), tr("The document could not be printed."));
    }
}

void EditDocumentWindow::on_actionPageOptions_triggered()
{
    // The dialog is filled completely before it is shown, because all its values except the two
    // pictures are written back on acceptance, changed or not.
    PageOptionsDialog dialog(this);
    dialog.setPageInformation(m_editor->getPageFormatName(), m_editor->getPageSize());
    dialog.setPageMargins(m_editor->getPageMargins());
    dialog.setShowPageNumbers(m_editor->showPageNumbers());
    dialog.setPageNumbersAlignment(m_editor->pageNumbersAlignment());
    dialog.setPageNumbersFontSize(m_editor->pageNumbersFontSize());
    dialog.setHeaderAlignment(m_header->alignment());
    dialog.setHeaderSizemm(m_header->sizemm());
    dialog.setHeaderPixmap(QPixmap::fromImage(m_header->image()));
    dialog.setFooterAlignment(m_footer->alignment());
    dialog.setFooterSizemm(m_footer->sizemm());
    dialog.setFooterPixmap(QPixmap::fromImage(m_footer->image()));
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;

    m_editor->setPageMargins(dialog.pageMargins());
    m_editor->setShowPageNumbers(dialog.showPageNumbers());
    m_editor->setPageNumbersAlignment(dialog.pageNumbersAlignment());
    m_editor->setPageNumbersFontSize(dialog.pageNumbersFontSize());
    m_header->setAlignment(dialog.headerAlignment());
    m_header->setSizemm(dialog.headerSizemm());
    // The picture went through a pixmap to reach the dialog. Writing it back only when changed
    // spares the original image that conversion; the footer is treated the same way.
    if (dialog.headerPixmapChanged())
        m_header->setImage(dialog.headerPixmap().toImage());
    m_footer->setAlignment(dialog.footerAlignment());
    m_footer->setSizemm(dialog.footerSizemm());
    if (dialog.footerPixmapChanged())
        m_footer->setImage(dialog.footerPixmap().toImage());
    // Laid out once, after all settings are in place.
    m_editor->updateDocument();
    m_editor->repaint();
}

// Prefers the cache folder of the download source and falls back to the system's cache location
// when there is no source or its folder is empty. The folder is created here because writing the
// PDF does not do it. The same title gives the same path, so sharing again replaces the earlier
// file.
QString EditDocumentWindow::shareFilePath() const
{
    QString folder;
    if (DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE))
        folder = source->getCacheDir();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    const QString path = joinInsideFolder(folder, m_title + QStringLiteral(".pdf"));
    // An empty path means that the title gave no usable name inside the folder; a fixed name is
    // used instead.
    return path.isEmpty() ? joinInsideFolder(folder, QStringLiteral("report.pdf")) : path;
}

// Fills the three output values even on failure; empty data then tells the caller that there is
// nothing to share. The name carries no suffix, as the type is given separately.
void EditDocumentWindow::getDocumentShareContent(QString &name, QString &data, QString &type)
{
    const QString path = shareFilePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writePdf(path);
    // Override cursors are stacked, so each one set must be restored. It happens before the
    // warning, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    type = QStringLiteral("pdf");
    name = m_title;
    data = written ? file2base64(path) : QString();
    if (!written)
        reportUnwritten(tr("Share"), path);
}
