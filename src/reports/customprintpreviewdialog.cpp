/*
 * Adds three export buttons to the toolkit's print preview by finding its toolbar and Print action
 * among the dialog's children at construction. The picture export renders the page view as it
 * stands, while the PDF export sends the whole document through the caller's printer, switched to
 * PDF for that one run. The table export writes nothing itself: it emits a signal that the owner
 * answers. If the toolbar or the Print action is not found, the dialog still works as a plain
 * preview, and the later calls allow for the absent action.
 */
#include "customprintpreviewdialog.h"

#include "dialogseam.h"
#include "outsidetext.h"
#include "toolbarlook.h"
#include "utilsgui.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

CustomPrintPreviewDialog::CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
{
    setWindowTitle(tr("Print preview"));
    setMinimumSize(400, 300);
    // The hints are added to the flags the base class has set, so its window type is kept.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    // The base class gives no access to its toolbar, so it is looked up by type among the child
    // objects.
    QToolBar *toolBar = findChild<QToolBar *>();
    if (!toolBar)
        return;
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    // In long-worded languages the page and print actions do not all fit a small screen: what is
    // left over lies behind the extension button, which must be seen.
    markToolBarOverflow(toolBar);

    // The base class labels its Print action with this same translation context and source text,
    // so the comparison holds in every interface language. A different context here would find no
    // match, and no buttons would be added.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QActionGroup *> groups = findChildren<QActionGroup *>();
    for (QActionGroup *group : groups) {
        const QList<QAction *> actions = group->actions();
        for (QAction *print : actions) {
            if (print->text() != printText)
                continue;
            // The group is the parent of the new actions, which also makes them members of it. The
            // loop runs over a copy of the action list, so the additions do not disturb it.
            auto *picture = new QAction(QIcon(QStringLiteral(":/images/icons/file-image.svg")),
                                        tr("Save as picture"), group);
            auto *pdf = new QAction(QIcon(QStringLiteral(":/images/icons/file-pdf-box.svg")),
                                    tr("Save as PDF"), group);
            m_csvExportAction = new QAction(QIcon(QStringLiteral(":/images/icons/file-delimited.svg")),
                                            tr("Export"), group);
            connect(picture, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPicture);
            connect(pdf, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPDF);
            connect(m_csvExportAction, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToCSV);

            // Everything is inserted directly before Print, so the order of calls is the order on
            // screen: separator, picture, PDF, export, separator, Print.
            toolBar->insertSeparator(print);
            toolBar->insertAction(print, picture);
            toolBar->insertAction(print, pdf);
            toolBar->insertAction(print, m_csvExportAction);
            toolBar->insertSeparator(print);
            for (QAction *added : { picture, pdf, m_csvExportAction })
                if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(added)))
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            // Hidden until the owner calls setCSVExport(true), since not every preview has table
            // data. The return then stops both loops, so the buttons are added once.
            m_csvExportAction->setVisible(false);
            return;
        }
    }
}

// The action is null when the constructor found no toolbar or no Print action; the call then has
// no effect.
void CustomPrintPreviewDialog::setCSVExport(bool visible)
{
    if (m_csvExportAction)
        m_csvExportAction->setVisible(visible);
}

QPrintPreviewWidget *CustomPrintPreviewDialog::previewWidget() const
{
    return findChild<QPrintPreviewWidget *>();
}

QGraphicsView *CustomPrintPreviewDialog::previewView() const
{
    QPrintPreviewWidget *preview = previewWidget();
    return preview ? preview->findChild<QGraphicsView *>() : nullptr;
}

void CustomPrintPreviewDialog::exportToPicture()
{
    const QString fileName = getSaveFileName(this, tr("Save as picture"),
                                             windowTitle() + QStringLiteral(".png"), tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    QGraphicsView *view = previewView();
    if (!view)
        return;
    // What the preview shows now: the visible pages at the current zoom.
    QImage picture(view->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. White also fills whatever the scaled view leaves free.
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        view->render(&painter, QRectF(picture.rect()), view->viewport()->rect(), Qt::KeepAspectRatio);
    }
    if (!picture.save(fileName, "PNG"))
        DialogSeam::warning(this, tr("Save as picture"),
                            plainForAutoText(tr("The picture could not be written to %1.").arg(fileName)));
}

void CustomPrintPreviewDialog::exportToPDF()
{
    const QString fileName = getSaveFileName(this, tr("Save as PDF"), windowTitle() + QStringLiteral(".pdf"),
                                             tr("PDF files (*.pdf)"));
    if (fileName.isEmpty())
        return;
    QPrintPreviewWidget *preview = previewWidget();
    if (!preview)
        return;
    // The printer would fail silently on a file it cannot create.
    QFile probe(fileName);
    // Append mode creates a missing file but does not empty an existing one, so the check itself
    // destroys no data.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        DialogSeam::warning(this, tr("Save as PDF"),
                            plainForAutoText(tr("The PDF file could not be written to %1.").arg(fileName)));
        return;
    }
    probe.close();
    QPrinter *device = printer();
    // Read before the file name is set, because a name ending in ".pdf" can itself switch the
    // printer to PDF. It is put back after printing, as the printer belongs to the caller.
    const QPrinter::OutputFormat format = device->outputFormat();
    device->setOutputFileName(fileName);
    device->setOutputFormat(QPrinter::PdfFormat);
    preview->print();
    device->setOutputFormat(format);
}

void CustomPrintPreviewDialog::exportToCSV()
{
    emit onExportToCSV();
}
