#pragma once

// The window in which a user writes, keeps and runs JavaScript calculation scripts over a set of
// scans. The scans are loaded and converted into plain script objects once, when the window is
// built; scripts only read and compute: nothing they do reaches a scan file or the server. Entry i
// of the data selector, of m_models, of m_files and slot i of "lumetras" belong to the same scan.
// Runs are synchronous on the GUI thread, in one engine whose globals live as long as the window;
// a run that passes the time limit is interrupted, so an endless loop costs neither the program
// nor the script in the editor. The limit is a setting ("calcscript/timelimit", seconds, 0 for
// none), read when the window opens. Run all evaluates one scan per turn of the event loop, so
// the window is drawn and takes input between scans (Stop ends the run before the next scan);
// each scan has the whole limit, and a scan whose script fails or runs out of time gets its line
// and the run goes on with the next scan.

#include <QJSEngine>
#include <QJSValue>
#include <QMainWindow>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class DataFile;
class JSConsole;
class JSEdit;
class JSImage;
class KVXDocumentModel;
class KVXNode;
class ParamProxyFilter;
class QMenu;
class ScriptWatchdog;
class Ui_CalcScriptWindow;

class CalcScriptWindow : public QMainWindow
{
    Q_OBJECT

public:
    CalcScriptWindow(const QStringList &fileNames, QWidget *parent = nullptr);
    ~CalcScriptWindow() override;

    // For tests and the window's own actions.
    JSEdit *editor() const { return m_editor; }
    QJSEngine *engine() { return &m_engine; }
    QString fileName() const { return m_fileName; }
    QString outputText() const;
    QMenu *functionsMenu() const { return m_functionsMenu.get(); }
    // The time one run may take, in milliseconds; 0 for no limit.
    int timeLimitMs() const { return m_timeLimitMs; }
    void setTimeLimitMs(int ms) { m_timeLimitMs = qMax(0, ms); }
    // A Run all is on its way.
    bool runningAll() const { return m_runAllNext >= 0; }
    QAction *stopAction() const { return m_stopAction; }

    // The limit when the settings hold none (or one that is not a whole number of seconds of 0
    // or more).
    static constexpr int DefaultTimeLimitMs = 300000;
    static const char *const TimeLimitKey;

    // The Insert menu's entries: (submenu title, entries) in menu order.
    static QVector<QPair<QString, QStringList>> functionTable();

signals:
    void runAllFinished();

public slots:
    // Appends a line of plain text to the Output pane (console.log).
    void log(const QString &msg);
    void showImage(const JSImage *image);

private slots:
    // The form's handlers, connected by name when the form is built.
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionRun_triggered();
    void on_actionRunAll_triggered();
    void on_ParamsTree_doubleClicked(const QModelIndex &index);
    void on_ParamSearchEdit_textChanged(const QString &text);
    void on_DataCombo_currentIndexChanged(int index);
    void on_actionHelp_triggered();
    void on_actionExportFingerImages_triggered();

    void clipboardDataChanged();
    void functionSelected();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void runAllStep();
    void endRunAll();

    // The window's own lines (headers, errors), already rich text with outside parts escaped.
    void logHtml(const QString &html);
    bool load(const QString &fileName);
    void setCurrentFileName(const QString &fileName);
    bool maybeSave();
    bool writeScript(const QString &fileName);
    QMenu *getFunctionsMenu() const;
    QMenu *createSubmenu(QMenu *menu, const QString &title, const QStringList &entries) const;
    void parseDom(const KVXNode *node, QJSValue &object);
    // Runs the program within the time limit and writes its error or its stop to the Output pane.
    void evaluateAndReport(const QString &program);

    Ui_CalcScriptWindow *ui = nullptr;
    JSEdit *m_editor = nullptr;
    QString m_fileName;
    QJSEngine m_engine;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
    int m_timeLimitMs = DefaultTimeLimitMs;
    // Run all: the next entry of the data selector to run (-1: no run) and the script text taken
    // when it began.
    int m_runAllNext = -1;
    QString m_runAllProgram;
    QAction *m_stopAction = nullptr;
    QVector<KVXDocumentModel *> m_models;
    QVector<QSharedPointer<DataFile>> m_files;
    QJSValue m_scans;
    ParamProxyFilter *m_proxy = nullptr;
    std::unique_ptr<QMenu> m_functionsMenu;
};
