#pragma once

// One capture page of the new-scan page: the title row (scan name, person, fan and import
// buttons), the prompt, the row of capture controls (scan, waiting indicator, auto clean, clean,
// analyze, reset, cancel) and the grid of captured images. The rows are the new-scan page's form
// (newexpwidget.ui), in which the page is a child of the stack; once the form is set up, attach
// finds the page's controls by their object names and adds what the page makes itself (the grid
// and, by kind, the rest): FingerScanPage (full scan and stress scan) and OneImagePage.
//
// The page does not listen to the scan controller itself: the new-scan page (NewExpWidget) owns
// the connections to the controller's signals, to the panels of the grid and to the buttons that
// have handlers of their own, and calls the follow... functions here. What depends on the scan
// kind (prompts, waiting texts, captured images) a page shows only while its kind is the current
// one. The buttons that only pass a click on to the controller (auto clean, clean, analyze,
// reset, ellipse up) the page connects itself.
//
// Threads: GUI thread only.

#include "experimenttypes.h"
#include "fingerpanel.h"
#include "fingertype.h"

#include <QList>
#include <QVector>
#include <QWidget>

struct CalcParams;
class FingersGridWidget;
class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class Scanner;
class WrapRowLayout;

// Object names of a page's controls in the form (the pages do not share one scheme).
struct CapturePageSetup
{
    ExperimentTypes::Type kind;
    const char *prefix; // of the capture controls' names; the control row is prefix + "ControlsLayout"
    const char *titleName;
    const char *userNameName;
    const char *importName;
    const char *resetName;
    FingerPanelReceiver panels; // the receiver of the clicks on the grid's panels
};

class CapturePage : public QWidget
{
    Q_OBJECT

public:
    ExperimentTypes::Type kind() const { return m_kind; }
    // The start of the capture controls' object names.
    const QString &namePrefix() const { return m_prefix; }
    virtual FingersGridWidget *grid() const = 0;
    // Hidden (another kind's page is shown in the stack), the page asks for no height: the stack
    // takes the largest height any of its pages asks for at its width, hidden ones included.
    int heightForWidth(int width) const override;

    QToolButton *scanButton() const { return m_scan; }
    QToolButton *importButton() const { return m_import; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *cancelButton() const { return m_cancel; }

    void setTitle(const QString &title);
    void setPrompt(const QString &text);
    void setUserNames(const QString &names);
    // Offline: no import, no cancel, the grids work without the server.
    void setOffline();
    // Whether the scan in progress is of this page's kind.
    bool isCurrent() const;

    // What the new-scan page calls when the scan controller's state changes; each reads the
    // controller's current values.
    virtual void followCanScan();
    void followCanReset();
    virtual void updateAnalyzeState();
    void followWaiting();
    void followScanning();
    void followWaitSeconds();
    void followAutoClean();
    void followAutoCleanEnabled();
    void followCleanEnabled();
    // A new scan of this kind begins.
    virtual void prepareScan() = 0;
    // The controller's image `index` was analysed (its record is the controller's current one).
    virtual void showImage(int index) = 0;
    // The panel of the image shows the upload; the kinds with panels per image add and remove them.
    virtual void startUpload(int index);
    virtual void endUpload(int index, bool failed);
    // Opens the image editor for `panel` of this page's grid and hands the edit to the scan
    // controller; nothing for a panel of another grid.
    void editFinger(FingerPanel *panel, FingerType::Type finger);

protected:
    explicit CapturePage(QWidget *parent);

    // Takes the page's controls from the form (its children) and prepares the control row to
    // wrap; called by the kinds' attach before they add their own parts.
    void attachControls(Scanner *scanner, const CapturePageSetup &setup);
    // Connects the buttons that only pass a click on to the scan controller.
    void finishSetup();

    // The child of the page with that object name (the form made it).
    template<class T> T *control(const QString &name) const { return findChild<T *>(name); }
    // The analysed image on its panel: picture, noise level, ellipse and the edit button.
    void showCapture(FingerPanel *panel, const CalcParams &record);

    Scanner *m_scanner = nullptr;
    FingerPanelReceiver m_panelReceiver;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_info = nullptr;
    QToolButton *m_next = nullptr;

private:
    ExperimentTypes::Type m_kind = ExperimentTypes::FULL_SCAN;
    QString m_prefix;
    QLabel *m_title = nullptr;
    QLabel *m_userName = nullptr;
    QToolButton *m_import = nullptr;
    QToolButton *m_scan = nullptr;
    QWidget *m_waitPanel = nullptr;
    QLabel *m_waitLabel = nullptr;
    QCheckBox *m_autoClean = nullptr;
    QToolButton *m_clean = nullptr;
    QToolButton *m_ellipseUp = nullptr;
    QToolButton *m_reset = nullptr;
    QToolButton *m_cancel = nullptr;
    WrapRowLayout *m_controls = nullptr;
};
