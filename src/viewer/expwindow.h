#pragma once

// The frame every result window shares: it borrows the loaded scan document, saves it, offers its
// own tool bar for the viewer's top panel, names the files made from the scan, and says when scan
// data that the server keeps has changed. The result windows of each scan kind derive from it.
//
// Ownership: the viewer owns the document and outlives its windows; the window never deletes the
// document. The view widget is the viewer hosting the window (may be null). GUI thread only.

#include <QWidget>

class DataFile;
class QLayout;
class QToolBar;

class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExpWindow(QWidget *parent = nullptr, QWidget *viewWidget = nullptr);

    // Keeps the document; a derived window calls this first, then fills its views. False tells
    // the viewer that the document cannot be shown.
    virtual bool loadFile(DataFile *document);
    // Writes the document to its file under the wait cursor; false on failure (no message here).
    virtual bool saveFile() const;
    // The changed result data to send to the server with the scan; empty when nothing changed.
    virtual QString getUpdatedDataToServer() const;
    // Puts the window's tool bar into the viewer's tool-bar container, at the program's icon size.
    virtual void initTopPanel(QLayout *toolBarContainer);
    // The window's own tool bar for the viewer's top panel: by default the descendant tool bar
    // named "mainToolBar"; null when there is none.
    virtual QToolBar *getToolbarWidget() const;

    // The proposed name of a file made from the scan ("yyyy-MM-dd hh_mm - Name suffix.ext");
    // needs a loaded document (empty without one).
    QString getDefaultSaveFileName(const QString &extension, const QString &suffix) const;

    // For the viewer and other outside readers; the derived windows read the members directly.
    DataFile *document() const { return dataFile; }
    QWidget *hostWidget() const { return viewWidget; }
    // For the window factory, when a window's own maker gave it no viewer.
    void setHostWidget(QWidget *view) { viewWidget = view; }

signals:
    // Emitted by a derived window after the user changed scan data that the server keeps; the
    // viewer re-emits it with this window as sender when none is given.
    void expDataChanged(ExpWindow *sender = nullptr);

protected:
    DataFile *dataFile = nullptr; // owned by the viewer, which outlives its windows
    QWidget *viewWidget = nullptr; // the viewer hosting the window, which outlives it; may be null
};
