#pragma once

// The print preview of views that paint their own pages: the toolkit's preview (pages drawn on
// demand through paintRequested) with buttons to save the shown pages as a PNG picture, the whole
// document as a PDF file and, when the owner asks for it, an "Export" button that lets the owner
// write its table data. The printer is the caller's and must outlive the dialog.

#include <QPrintPreviewDialog>

class QAction;
class QGraphicsView;
class QPrintPreviewWidget;

class CustomPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent = nullptr);

    void setCSVExport(bool visible);
    QAction *csvExportAction() const { return m_csvExportAction; }

signals:
    void onExportToCSV();

public slots:
    void exportToPicture();
    void exportToPDF();
    void exportToCSV();

private:
    QPrintPreviewWidget *previewWidget() const;
    QGraphicsView *previewView() const;

    QAction *m_csvExportAction = nullptr;
};
