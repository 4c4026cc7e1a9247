#pragma once

// The result window of a one-finger scan: the row of all images of the series with the finger
// view of the chosen image below it, and one figure of every image (whole image or one sector)
// as a running plot. In objects mode (account option "one_finger_not_finger") the images are
// objects: the window speaks of images and uses each image's statistics sectors. The display
// choices made in the finger view apply to every image and are kept in "ofwindowfinger".

#include "datafile.h"
#include "expwindow.h"
#include "fingertype.h"

#include <QStringList>
#include <QVector>

class FingerPanel;
class FingersGridWidget;
class OneFingerStatPlot;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolBar;
class ViewFingerWindow;

class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    OfWindow(QWidget *parent, QWidget *viewer);
    ~OfWindow() override;

    bool loadFile(DataFile *document) override;
    QWidget *getToolbarWidget() const override;

    // The finger-parameter export of one or more one-finger scans (documents not empty).
    static bool exportData(QWidget *parent, const QString &defaultFileName,
                           const QVector<DataFile *> &documents, const QStringList &sectorNames);

    void loadFinger(FingerPanel *panel);
    void saveFingerState() const;
    // True when the account's one-finger scans photograph objects.
    static bool objectsMode();

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    ViewFingerWindow *fingerView() const { return m_fingerView; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void fingerPanelClicked(FingerType::Type finger);
    void viewFingerSectorSelected(int index);
    void actionShowOriginalImageTriggered();
    void actionShowOldPaletteTriggered();
    void actionShowNewPaletteTriggered();
    void showSectorsButton_toggled(bool on);
    void showContoursButton_toggled(bool on);
    void statComboSelected(int);

private:
    void on_actionFingers_triggered();
    void on_actionStatistics_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_StatSaveAsPictureButton_clicked();
    void on_FingersSaveAllPicturesButton_clicked();

    void buildForm();
    void setGridMargins();
    void applyPalette(int palette);
    QStringList firstRecordSectorNames() const;
    QString defaultName(const QString &extension, const QString &suffix) const;
    // The row of images as one picture; false (reported) when it cannot be written.
    bool saveFingersPicture(const QString &path);

    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QActionGroup *m_tabGroup = nullptr;
    QAction *m_actionFingers = nullptr;
    QAction *m_actionStatistics = nullptr;
    QAction *m_actionExport = nullptr;
    QLabel *m_headerLabel = nullptr;
    QComboBox *m_statSectorCombo = nullptr;
    QComboBox *m_statParamCombo = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
    ViewFingerWindow *m_fingerView = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    bool m_loadingFinger = false;
};
