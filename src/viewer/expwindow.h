#pragma once

// The frame every result window shares, as far as the viewer and the scan lists need it: it takes
// a loaded scan document, saves it, offers its own tool bar, and says when scan data that the
// server keeps has changed. The result windows of each scan kind derive from it.

#include <QPointer>
#include <QWidget>

class DataFile;
class QLayout;

class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExpWindow(QWidget *parent = nullptr);

    // Shows the document; false when this window cannot show it.
    virtual bool loadFile(DataFile *document);
    virtual bool saveFile();
    // The window's own tool bar for the viewer's top panel; null when it has none.
    virtual QWidget *getToolbarWidget() const;
    virtual void initTopPanel(QLayout *toolBarContainer);
    // The changed result data to send to the server with the scan; empty when nothing changed.
    virtual QString getUpdatedDataToServer() const;

    DataFile *document() const { return m_document; }
    QWidget *viewWidget() const { return m_viewWidget; }
    void setViewWidget(QWidget *view) { m_viewWidget = view; }

signals:
    void expDataChanged();

private:
    DataFile *m_document = nullptr; // owned by the viewer, which outlives its windows
    QPointer<QWidget> m_viewWidget;
};
