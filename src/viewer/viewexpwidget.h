#pragma once

// Shows one scan file of any kind: a loading page and, in a stack, one result window per scan
// kind, each made on first need by the window factory and kept for the viewer's life, with a top
// panel holding the shown window's tool bar and the full-view button (the generated form
// Ui_ViewExpWidget). Offers save, save as, the properties dialog and a full-view mode that detaches
// the viewer from its splitter.
//
// Documents: each file is loaded into a fresh document, which replaces the shown one only when
// the file loaded and its window accepted it, so a failed load leaves the shown scan intact. A
// document lives while the viewer or one of its windows borrows it; all are children of the
// viewer and go after the windows. GUI thread only.

#include "experimenttypes.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CardItem;
class DataFile;
class ExpWindow;
class ExpWindowFactory;
class QAction;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class Ui_ViewExpWidget;

class ViewExpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewExpWidget(QWidget *parent = nullptr);
    ~ViewExpWidget() override;

    // Replaces the factory of this viewer (null: the process-wide default). Windows already made
    // stay.
    void setWindowFactory(std::shared_ptr<ExpWindowFactory> factory);

    // Shows a scan of the account's lists: the card's id, and its name, sex and birthday where the
    // file holds no person of its own (the person a scan was taken of stays with it); the scan id
    // and note given here replace those of the file. A null card is an empty one (id -1). True at
    // once when the file is the one shown.
    bool loadFile(const QString &fileName, const QSharedPointer<CardItem> &card, int expId,
                  const QString &comments);
    // Shows a file opened from disk: person and note stay as the file holds them, the card and
    // scan ids are -1.
    bool loadFile(const QString &fileName);
    void setLoadingProgress(const QString &text, const QString &prefix);
    // The cached result window of a kind, made on first need; null when the kind has no window.
    ExpWindow *getExpWindow(ExperimentTypes::Type kind);
    bool save() const;
    // Asks for a file name and saves the shown scan under it; false when cancelled or failed
    // (a failed save is reported and the document keeps its former file name).
    bool saveAs();
    // Runs the properties dialog; true when an edit was accepted and stored into the document
    // (the caller saves it).
    bool showProperties(bool editable);
    void clearTopPanel();

    DataFile *document() const { return m_document; }
    ExpWindow *shownWindow() const;
    QString shownFileName() const { return m_fileName; }
    QString loadingText() const;
    bool isLoadingShown() const;
    QToolButton *fullViewButton() const;
    QVBoxLayout *toolBarContainerLayout() const;
    QWidget *currentToolBar() const { return m_toolBar; }
    QAction *exportAction() const;
    bool isFullView() const { return m_fullView; }
    int loadCount() const { return m_loadCount; }
    // Why the last loadFile failed; empty after a success.
    QString errorString() const { return m_errorString; }

signals:
    void expDataChanged(ExpWindow *sender);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Connected by name (the form's setupUi) to the Full screen button and the Export action.
    void on_FullViewButton_clicked();
    void onexpDataChanged(ExpWindow *sender);
    void on_actionExport_triggered();

private:
    // before fills the new document ahead of reading the file, after once it is read.
    bool openDocument(const QString &fileName, const std::function<void(DataFile *)> &before,
                      const std::function<void(DataFile *)> &after);
    void restoreShownWindow();
    void releaseUnusedDocuments();
    void enterFullView();
    void leaveFullView();
    void removeFullViewActions();
    void fitFullViewHeadline();

    DataFile *m_document = nullptr;
    QList<DataFile *> m_documents; // every document alive, the shown one included
    std::shared_ptr<ExpWindowFactory> m_factory;
    QHash<int, ExpWindow *> m_windows;
    Ui_ViewExpWidget *ui = nullptr; // owned
    QWidget *m_toolBar = nullptr;
    QAction *m_headlineAction = nullptr;
    QAction *m_spacerAction = nullptr;
    QAction *m_logoAction = nullptr;
    bool m_fullView = false;
    int m_splitterIndex = -1;
    QPointer<QSplitter> m_formerParent;
    QPointer<QWidget> m_placeholder;
    QMetaObject::Connection m_parentGone;
    QString m_fileName;
    QString m_errorString;
    int m_loadCount = 0;
};
