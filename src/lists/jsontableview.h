#pragma once

// A table bound to one server-backed list model: a "Please wait..." label while it loads, the
// error text when loading fails, the current row kept by id across reloads, a found item
// selected, and the number of rows that fit sent to the model as its page size.

#include "jsonmodel.h"

#include <QSignalBlocker>
#include <QTableView>

#include <memory>

class InformationLabel;

class JSONTableView : public QTableView
{
    Q_OBJECT

public:
    JSONTableView(JSONModel *model, QWidget *parent = nullptr);

    JSONModel *jsonModel() const { return m_model; }
    int currentId() const;
    int currentRow() const;
    QVector<int> selectedRows() const;
    QVector<int> selectedIds() const;
    void refreshToFirstRow();
    void setMultiSelect(bool on);
    void setVerticalSize(int height);
    int verticalSize() const;
    void enableDragAndDrop(bool enable, DragDropMode mode);
    void adjustLoadingLabel();
    InformationLabel *loadingLabel() const { return m_loadingLabel; }
    bool resizePending() const { return m_resizePending; }

    // Rows that fit into a viewport height; 0 when not even one does.
    static int linesFor(int viewportHeight, int rowHeight);
    // The row height for a font height: 6 pixels of air, at least 22.
    static int rowHeightFor(int fontHeight);

signals:
    // A reload emptied the rows and holds the current row back until its answer is read: until
    // then no row is current, though the selection model stays quiet about it.
    void currentRowHeld();

public slots:
    void on_beginLoading();
    void on_endLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);

protected:
    void resizeEvent(QResizeEvent *event) override;
    virtual void afterResize();

protected slots:
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private slots:
    void updateIcon();

private:
    void selectWholeRow(int row);
    void updateLines();
    void announceNoCurrentRow();

    JSONModel *m_model;
    InformationLabel *m_loadingLabel = nullptr;
    int m_savedId = -1;
    int m_savedRow = -1;
    bool m_resetPosition = false;
    bool m_resizePending = false;
    // An empty page while the server still counts records is reloaded once per user action,
    // so a server that keeps answering that way cannot make the list reload for ever.
    bool m_emptyReloadSent = false;
    bool m_emptyReloadOwn = false;
    // A reload of the list (not a page appended or a record removed) is on its way.
    bool m_reloading = false;
    // While a reload empties the rows, the selection model keeps quiet; the current row is put
    // back (or is gone) once the answer is read.
    std::unique_ptr<QSignalBlocker> m_quietClear;
    bool m_currentHeld = false;
};
